// The page's contract: the constants and tables of the C++ code that the page's script reads
// (the picture's size, the timer, the command effects, menu 102, the key table, dialog 103, the
// figures), written at build by quadrel_page_contract (web/PageContract.cpp) as JSON and bundled
// into the script. The hand-written modules keep no copy of any of them.
import contract from 'quadrel-contract';

const deepFreeze = (value) => {
    if (value && typeof value === 'object') {
        Object.values(value).forEach(deepFreeze);
        Object.freeze(value);
    }
    return value;
};

export default deepFreeze(contract);

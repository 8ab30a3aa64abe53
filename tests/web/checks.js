// The browser tests' checks: a failed one is printed at once and counted in `failures`.
'use strict';

const failures = [];
function check(ok, what) {
    if (!ok) {
        failures.push(what);
        console.log(`FAIL: ${what}`);
    }
    return ok;
}
const text = (value) => JSON.stringify(value).slice(0, 400);
const same = (got, want, what) => check(
    text(got) === text(want) && JSON.stringify(got) === JSON.stringify(want),
    `${what}: got ${text(got)}, want ${text(want)}`);

// Runs the test's main and ends the process: status 1 when a check failed or main threw.
function run(main) {
    main().then(() => {
        if (failures.length) {
            console.log(`${failures.length} failed checks`);
            process.exit(1);
        }
        console.log('all checks passed');
    }).catch((error) => {
        console.log(error.stack || String(error));
        process.exit(1);
    });
}

module.exports = {failures, check, same, text, run};

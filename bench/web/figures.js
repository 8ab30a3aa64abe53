// How the live page's benchmark states its figures: a median with its range, and a figure of the
// page as a ratio to its floor, run by run.
'use strict';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const spread = (values, digits = 2) =>
    `${median(values).toFixed(digits)} (min ${Math.min(...values).toFixed(digits)}, max ${
        Math.max(...values).toFixed(digits)})`;

// figures(values): the median and range of one set of ms. figures(page, floor): both, and the
// page's ratio to its floor, each run against the floor's run of the same turn.
function figures(values, floor) {
    if (!floor)
        return `${spread(values, 3)} ms`;
    const ratios = values.map((v, i) => v / floor[i]);
    return `page ${spread(values)} ms, floor ${spread(floor)} ms; ratio min ${
        Math.min(...ratios).toFixed(2)}x, median ${median(ratios).toFixed(2)}x, max ${
        Math.max(...ratios).toFixed(2)}x`;
}

async function metric(cdp, name) {
    const {metrics} = await cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === name).value;
}

module.exports = {figures, median, metric};

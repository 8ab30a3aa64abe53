// The scenario's timer follows the module's running flag; each delivered tick is one step and
// one repaint, and ticks that come late are not made up.
export function makeScenario(q, repaint, periodMs) {
    let timer = 0;
    return function follow() {
        const running = q.running();
        if (running && !timer) {
            timer = setInterval(() => {
                if (q.tick())
                    repaint();
            }, periodMs);
        } else if (!running && timer) {
            clearInterval(timer);
            timer = 0;
        }
    };
}

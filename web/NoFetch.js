// The module is inside this script (as a data: URL). emscripten's loader would fetch that URL
// in a browser; without a fetch it decodes it in place, so that the page makes no request at
// all, also when opened from disk.
// eslint-disable-next-line no-var, no-unused-vars -- the module's own fetch, shadowing the page's
var fetch = undefined;

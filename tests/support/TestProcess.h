#pragma once

// What every test process starts with, also when it runs outside CTest (discovery, a whole binary
// run by hand): the offscreen platform and a fixed time zone, unless the caller chose others.
void setTestProcessDefaults();

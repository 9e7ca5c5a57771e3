// The program's own accessible views of its controls, where Qt's own do not fit them.
#pragma once

// Makes the form a frame, the string grid a table of its cells alone and the error box an alert
// for assistive technology, and holds back what a cell editor does before it has the focus; has
// an effect once, however often it is called.
void InstallAccessibleControls();

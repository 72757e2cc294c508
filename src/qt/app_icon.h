#pragma once

#include <QIcon>

// The program's icon in every size rendered from its one drawing. A size is decoded only when
// it is first asked for: decoding all of them took three times as long as the rest of the
// window's way to its first frame, and a window manager asks for one or two.
QIcon appIcon();

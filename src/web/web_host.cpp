#include "web_host.h"

std::unique_ptr<EditBox> WebHost::newEdit(int x, int y) {
  auto state = std::make_shared<WebBoxState>();
  state->x = x;
  state->y = y;
  auto box = std::make_unique<WebEditBox>(std::move(state), focused_);
  // A new box takes the focus, as on the window.
  box->setFocus();
  return box;
}

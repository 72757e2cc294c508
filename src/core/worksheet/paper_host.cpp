/*
 * Notes each requested box's position and hands back a PlainEditBox.
 */
#include "worksheet/paper_host.h"

#include "platform/plain_edit_box.h"

std::unique_ptr<EditBox> PaperHost::newEdit(int x, int y) {
  boxes_.push_back({x, y});
  return std::make_unique<PlainEditBox>();
}

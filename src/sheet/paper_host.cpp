#include "paper_host.h"

#include <string>

namespace {

// A box on paper only keeps what the exercise tells it.
class PaperBox : public EditBox {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& text) override { text_ = text; }
  Color color() const override { return color_; }
  void setColor(Color color) override { color_ = color; }
  void setFocus() override {}

 private:
  std::string text_;
  Color color_ = colors::white;
};

}  // namespace

std::unique_ptr<EditBox> PaperHost::newEdit(int x, int y) {
  boxes_.push_back({x, y});
  return std::make_unique<PaperBox>();
}

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "qt_edit_box.h"
#include "tform1.h"

namespace {

QImage inside(QLineEdit* edit, int width) {
  // The left part of the box within its frame, where the first characters stand.
  return edit->grab().toImage().copy(4, 4, width, edit->height() - 8);
}

TEST(AnswerBox, ATextSetByTheProgramShowsFromItsFirstCharacter) {
  TForm1 form{std::make_unique<SeededRandom>(1)};
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // A solution far wider than the box, and its first digits alone, which fit.
  auto solution = form.newEdit(20, 20);
  auto start = form.newEdit(20, 80);
  solution->setText("2878,35387308912");
  start->setText("2878");
  form.bt_weiter->setFocus();  // no cursor in either box
  QLineEdit* solutionEdit = static_cast<QtEditBox&>(*solution).lineEdit();
  QLineEdit* startEdit = static_cast<QtEditBox&>(*start).lineEdit();
  ASSERT_GT(solutionEdit->fontMetrics().horizontalAdvance("2878,35387308912"),
            solutionEdit->width());
  const int digits = startEdit->fontMetrics().horizontalAdvance("287");
  EXPECT_EQ(inside(solutionEdit, digits), inside(startEdit, digits));
  // Shown in a focused box too.
  solution->setFocus();
  solution->setText("12345678,9012345");
  EXPECT_EQ(solution->text(), "12345678,9012345");
  EXPECT_EQ(solutionEdit->cursorPosition(), 0);
}

}  // namespace

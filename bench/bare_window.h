#pragma once

#include <QMainWindow>
#include <memory>

// The trainer's window made of stock Qt parts only, as a yardstick for its start-up time and
// memory: the same two menus (seven and four checkable actions), two pictures of the images'
// sizes, three buttons, a label and a small circle, at the same places.
std::unique_ptr<QMainWindow> makeBareWindow();

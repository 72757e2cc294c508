#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "numbers/random.h"
#include "numbers/real.h"

// A random source that hands out given values in order. A test fails when a value is not
// below the requested n, when the script runs dry, when a real is asked where an integer is
// scripted (or the other way round), or when draws are left over at the end.
class ScriptedRandom : public Random {
 public:
  struct Draw {
    Draw(int value) : integer(value) {}  // NOLINT: scripts read best as plain numbers
    static Draw real(Real value) {
      Draw d(0);
      d.isReal = true;
      d.realValue = value;
      return d;
    }
    int integer = 0;
    bool isReal = false;
    Real realValue = 0;
  };

  ScriptedRandom(std::initializer_list<Draw> draws) : draws_(draws) {}
  explicit ScriptedRandom(std::vector<Draw> draws) : draws_(std::move(draws)) {}
  ~ScriptedRandom() override;

  void append(std::initializer_list<Draw> draws) { draws_.insert(draws_.end(), draws); }
  int below(int n) override;
  Real real() override;
  std::size_t remaining() const { return draws_.size() - next_; }
  // Forgets the draws not yet made, so that the destructor does not complain about them.
  void dropRest() { next_ = draws_.size(); }

 private:
  std::vector<Draw> draws_;
  std::size_t next_ = 0;
};

// Shorthand for a scripted real draw.
inline ScriptedRandom::Draw R(Real value) {
  return ScriptedRandom::Draw::real(value);
}

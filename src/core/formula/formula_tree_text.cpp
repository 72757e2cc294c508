/*
 * Prints a formula tree by mutual recursion, appending to one string. writeChain loops over the
 * elements of a chain and hands each to writeElement, which picks the notation by dynamic type and
 * calls writeChain again for the subtrees. Recursion therefore goes as deep as the tree is nested,
 * however long its chains are.
 */
#include "formula/formula_tree_text.h"

#include "formula/formula_elements.h"

namespace {

// Declared ahead because writeRows and writeElement call it while it calls writeElement.
void writeChain(std::string& out, const TFormelelement* chain);

void writeRows(std::string& out, const char* name, const TFormellist& rows) {
  out += name;
  out += '(';
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The separator goes before every row but the first, so an empty list prints just the name and
    // "()".
    if (i > 0) out += " ; ";
    writeChain(out, rows[i].get());
  }
  out += ')';
}

// The element classes derive directly from TFormelelement, so at most one cast succeeds and the
// order of the tests does not matter. A new element class needs a branch here, or it prints as
// "?".
void writeElement(std::string& out, const TFormelelement& element) {
  if (const auto* atom = dynamic_cast<const Tatom*>(&element)) {
    out += '\'' + atom->text + '\'';
  } else if (const auto* greek = dynamic_cast<const Tgreek*>(&element)) {
    out += "greek('" + greek->text + "')";
  } else if (const auto* addon = dynamic_cast<const Taddon*>(&element)) {
    out += addon->decoration + '(';
    writeChain(out, addon->body.get());
    out += ')';
  } else if (const auto* fraction = dynamic_cast<const TFraction*>(&element)) {
    out += "frac(";
    writeChain(out, fraction->numer.get());
    out += " ; ";
    writeChain(out, fraction->denom.get());
    out += ')';
  } else if (const auto* integral = dynamic_cast<const TOperatorExpression*>(&element)) {
    writeRows(out, "int", integral->rows);
  } else if (const auto* column = dynamic_cast<const Tcolumn*>(&element)) {
    writeRows(out, "column", column->rows);
  } else if (const auto* power = dynamic_cast<const TIndexedPower*>(&element)) {
    out += "pow(";
    writeChain(out, power->baseItem.get());
    // An absent script is left out altogether, while an absent base prints as "-". With both
    // scripts the result reads pow('b' ^ 'x' _ 'i').
    if (power->superscripts) {
      out += " ^ ";
      writeChain(out, power->superscripts.get());
    }
    if (power->subscripts) {
      out += " _ ";
      writeChain(out, power->subscripts.get());
    }
    out += ')';
  } else if (const auto* root = dynamic_cast<const Tsquareroot*>(&element)) {
    out += "sqrt(";
    writeChain(out, root->radicand.get());
    out += ')';
  } else if (const auto* bracket = dynamic_cast<const Tparanthesis*>(&element)) {
    out += "paren(";
    writeChain(out, bracket->body.get());
    out += ')';
  } else {
    out += '?';
  }
}

void writeChain(std::string& out, const TFormelelement* chain) {
  if (!chain) {
    out += '-';
    return;
  }
  for (const TFormelelement* element = chain; element; element = element->next.get()) {
    // Compared with the head, so the blank stands only between elements.
    if (element != chain) out += ' ';
    writeElement(out, *element);
  }
}

}  // namespace

std::string formulaTreeText(const TFormelelement* chain) {
  std::string out;
  writeChain(out, chain);
  return out;
}

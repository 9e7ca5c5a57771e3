#include "ui/unit1.h"

#include <cstdint>
#include <vector>

#include "core/add_last_odd.h"
#include "core/integer_text.h"

TForm1* Form1 = nullptr;

namespace {

// The working array of the Find command: empty at start, released as the program ends.
std::vector<std::int32_t> Values;

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) { LoadForm(*this); }

void TForm1::Button1Click(TObject* /*Sender*/) {
  const int n = StringGrid1->ColCount();
  Values.resize(static_cast<std::size_t>(n));
  for (int column = 0; column < n; ++column) {
    // The cell's text goes to the conversion exactly as it stands, untrimmed.
    const String text = StringGrid1->Cells(column, 0);
    Values[static_cast<std::size_t>(column)] = core::TextToInteger(text);
  }
  core::AddLastOdd(Values);
  for (int column = 0; column < n; ++column) {
    StringGrid2->SetCells(column, 0, core::IntegerToText(Values[static_cast<std::size_t>(column)]));
  }
}

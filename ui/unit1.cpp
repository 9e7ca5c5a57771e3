#include "ui/unit1.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/add_last_odd.h"
#include "core/integer_text.h"

TForm1* Form1 = nullptr;

namespace {

// The working array of the Find command: empty at start, released as the program ends.
std::vector<std::int32_t> Values;

}  // namespace

TForm1::TForm1(QWidget* owner) : TForm(owner) {
  setupUi(this);
  Loaded();
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  const int n = StringGrid1->ColCount();
  Values.resize(static_cast<std::size_t>(n));
  for (int column = 0; column < n; ++column) {
    // The cell's text goes to the conversion exactly as it stands, untrimmed.
    const QByteArray text = StringGrid1->Cells(column, 0).toUtf8();
    Values[static_cast<std::size_t>(column)] = core::TextToInteger(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  }
  core::AddLastOdd(Values);
  for (int column = 0; column < n; ++column) {
    const std::string text = core::IntegerToText(Values[static_cast<std::size_t>(column)]);
    StringGrid2->SetCells(column, 0,
                          QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  }
}

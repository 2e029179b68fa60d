#include "text/symboltable.h"

namespace {

const SymbolTableData &table()
{
    static const SymbolTableData data = compiledSymbolTable();
    return data;
}

} // namespace

int symbolCount()
{
    return int(table().rows.size());
}

SymbolRecord symbolAt(int index)
{
    const SymbolTableRow &row = table().rows[index];
    const auto field = [&row](int i) {
        return std::string_view(table().strings + row.offsets[i], row.lengths[i]);
    };
    return { field(0), field(1), field(2), field(3), field(4) };
}

bool isEmojiSymbol(int index)
{
    // The emoji come first, in CLDR's order.
    return index < table().counts.emoji - table().counts.emojiWithoutFont;
}

std::span<const quint16> symbolSetMembers(SymbolSet set)
{
    const int at = int(set);
    const std::span<const int> starts = table().setStarts;
    return table().members.subspan(starts[at], starts[at + 1] - starts[at]);
}

SymbolTableCounts symbolTableCounts()
{
    return table().counts;
}

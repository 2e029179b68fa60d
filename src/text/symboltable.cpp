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
    return index < table().counts.emoji;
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

int symbolBase(int index)
{
    return table().rows[index].base;
}

int symbolSkinTone(int index)
{
    return table().rows[index].tone;
}

int symbolInSkinTone(int index, int tone)
{
    const SymbolTableRow &row = table().rows[index];
    if (tone == kNoSkinTone)
        return row.base;
    if (row.toneSet < 0 || tone < 1 || tone > kSkinToneCount)
        return -1;
    return table().toneSets[row.toneSet][tone - 1];
}

std::span<const quint16> symbolGenderForms(int index)
{
    const int set = table().rows[index].genderSet;
    if (set < 0)
        return {};
    const std::span<const int> starts = table().genderStarts;
    return table().genderMembers.subspan(starts[set], starts[set + 1] - starts[set]);
}

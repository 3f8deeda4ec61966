/*
 * Turns floats, doubles and decimals into text, then appends it through the string overload of
 * Write.
 */
#include "core/text_builder.h"

#include "core/number_format.h"

namespace core {

TextBuilder& TextBuilder::Write(float value) { return Write(FormatGeneral(value)); }
TextBuilder& TextBuilder::Write(double value) { return Write(FormatGeneral(value)); }
TextBuilder& TextBuilder::Write(const Decimal& value) { return Write(value.ToString()); }

}  // namespace core

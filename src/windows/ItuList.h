#pragma once

#include <QStringList>

// The rows of the ITU list: the blocks of call-sign prefixes allocated to the countries,
// "first block-last block...holder", in ascending order of the first block by character
// code (digits before letters). Rows with the same first block keep their given order.
namespace ItuList {

QStringList Rows();

} // namespace ItuList

/*
 * Stores a table in one flat vector, one column after another. Access by column and row or by
 * point goes through `IndexOf`, which checks both numbers before it computes the place. The
 * iterators walk the same vector in stored order, without those checks.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/error.h"

namespace quoits {

/// A rectangle of cells, indexed (column, row). A walk over it goes column by column. An index outside it
/// raises `IndexError`.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int cols, int rows, const T& value = T()) : _cols(cols), _rows(rows) {
        // Comes before the casts, which would turn a negative number into a huge size.
        if (cols < 0 || rows < 0) throw ArgumentError("a grid cannot be {} by {}", cols, rows);
        _cells.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), value);
    }

    int Cols() const { return _cols; }
    int Rows() const { return _rows; }

    // `decltype(auto)` passes on exactly what the vector returns, so writing also works with the
    // proxy of `std::vector<bool>`.
    decltype(auto) operator()(int col, int row) { return _cells[IndexOf(col, row)]; }
    decltype(auto) operator()(int col, int row) const { return _cells[IndexOf(col, row)]; }

    /// The cell at a `Point`.
    decltype(auto) operator[](const auto& point) { return (*this)(point.Col, point.Row); }
    decltype(auto) operator[](const auto& point) const { return (*this)(point.Col, point.Row); }

    auto begin() { return _cells.begin(); }
    auto end() { return _cells.end(); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

    // The sizes count too: 2 by 3 differs from 3 by 2 even with equal cells.
    bool operator==(const Grid&) const = default;

private:
    std::size_t IndexOf(int col, int row) const {
        if (col < 0 || col >= _cols) throw IndexError(col, _cols);
        // Without this check, row 3 of column 0 in a grid of 3 rows would land on row 0 of column
        // 1.
        if (row < 0 || row >= _rows) throw IndexError(row, _rows);
        // With 3 rows, column 2 and row 1 give 2 * 3 + 1 = 7.
        return static_cast<std::size_t>(col) * static_cast<std::size_t>(_rows) +
               static_cast<std::size_t>(row);
    }

    int _cols = 0;
    int _rows = 0;
    std::vector<T> _cells;
};

}  // namespace quoits

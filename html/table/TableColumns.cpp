// Column widths of a table: the percentage mode (minimum and maximum content widths
// with percentages, then fitted to the target width) and the fixed mode (pixel widths).
#include <algorithm>
#include <numeric>
#include <span>

#include "html/paragraph/TMyFont.h"
#include "html/table/ThtmlTable.h"

namespace mervo {

namespace {

std::int32_t Sum(const std::vector<std::int32_t> &V) {
    return std::accumulate(V.begin(), V.end(), 0);
}

// The sum of one field over every column.
template <class C>
std::int32_t SumOf(const std::vector<C> &Columns, std::int32_t C::*Field) {
    std::int32_t sum = 0;
    for (const C &column : Columns) sum += column.*Field;
    return sum;
}

// Each column's share is rounded to the nearest pixel, so shares that should fill a
// width exactly can overshoot it by a pixel or two (two 50 % columns of an odd width),
// which gives a table that fits its window a horizontal scroll bar. Takes the excess
// over Target off the last of Count columns, a pixel each, never below FloorOf(i);
// WidthOf(i) gives column i's width to trim.
template <class WidthOf, class FloorOf>
void TrimRoundingExcess(std::size_t Count, WidthOf &&Width, FloorOf &&Floor, std::int32_t Target) {
    std::int32_t excess = -Target;
    for (std::size_t i = 0; i < Count; ++i) excess += Width(i);
    for (std::size_t i = Count; i-- > 0 && excess > 0;)
        if (Width(i) > Floor(i)) {
            --Width(i);
            --excess;
        }
}

// MulDiv with a zero divisor giving 0 rather than the platform's -1, which no width may be.
std::int32_t MulDivOr0(std::int32_t A, std::int32_t B, std::int32_t C) {
    return C == 0 ? 0 : MulDiv(A, B, C);
}

}  // namespace

// Calls Fn(cell, column, span) for every cell that is not a place-holder: all cells
// spanning one column first, then those spanning two, and so on, each group in row order,
// so wide spans are shared out over columns whose own widths are already known.
template <class Visit>
void ThtmlTable::ForEachCellBySpan(Visit &&Fn) {
    struct Entry {
        std::int32_t Span, Col;
        TCellObj *Cell;
    };
    std::vector<Entry> entries;
    for (auto &row : Rows)
        for (std::int32_t k = 0; k < row->Count(); ++k)
            if (!(*row)[k].IsPlaceHolder()) entries.push_back({(*row)[k].ColSpan, k, &(*row)[k]});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.Span < b.Span; });
    for (const Entry &e : entries) Fn(*e.Cell, e.Col, std::min(e.Span, NumCols - e.Col));
}

void ThtmlTable::MeasureCaption(Measurer &AMeasurer) {
    std::int32_t mx = 0;
    Caption->Cell->WidthRange(AMeasurer, CaptionMinWidth, mx);
}

// --- percentage mode -------------------------------------------------------------------

const ThtmlTable::ColumnMeasures &ThtmlTable::MeasureColumns(Measurer &AMeasurer) {
    if (MeasuredPass_ == Passes().Current) return Measures_;
    ColumnMeasures m;
    m.Columns.assign(std::size_t(NumCols), ColumnMeasure{});
    const std::int32_t e = CellOverhead();
    ForEachCellBySpan([&](TCellObj &cell, std::int32_t k, std::int32_t s) {
        std::int32_t mn = 0, mx = 0;
        cell.Cell->WidthRange(AMeasurer, mn, mx);
        mn += e;
        mx += e;
        if (s == 1) {
            // In this mode a pixel width counts as a percentage too.
            ColumnMeasure &column = m.Columns[std::size_t(k)];
            column.Max = std::max(column.Max, mx);
            column.Min = std::max(column.Min, mn);
            column.Percent = std::max(column.Percent, cell.WidthSpec);
        } else {
            SharePercentSpan(m, k, s, cell.WidthSpec, mn, mx);
        }
    });
    m.MinTotal = SumOf(m.Columns, &ColumnMeasure::Min);
    m.MaxTotal = SumOf(m.Columns, &ColumnMeasure::Max);
    MeasureCaption(AMeasurer);
    Measures_ = std::move(m);
    MeasuredPass_ = Passes().Current;
    return Measures_;
}

void ThtmlTable::SharePercentSpan(ColumnMeasures &M, std::int32_t K, std::int32_t S, std::int32_t Wanted,
                                  std::int32_t Mn, std::int32_t Mx) {
    const auto spanned = std::span(M.Columns).subspan(std::size_t(K), std::size_t(S));
    std::int32_t sumMax = 0, sumMin = 0, p = 0, u = 0;
    for (const ColumnMeasure &c : spanned) {
        sumMax += c.Max;
        sumMin += c.Min;
        if (c.Percent > 0)
            p += c.Percent;
        else
            ++u;
    }
    if (Wanted > 0 || p > 0) {
        std::int32_t share = u > 0 ? std::max(0, (Wanted - p) / u) : 0;
        std::int32_t t = std::max(Wanted, p);
        if (u == 0 && Wanted > p)
            for (ColumnMeasure &c : spanned) c.Percent = MulDiv(c.Percent, Wanted, p);
        for (ColumnMeasure &c : spanned) {
            if (c.Percent <= 0) c.Percent = share;
            c.Max = std::max(c.Max, MulDiv(Mx, c.Percent, t));
            c.Min = std::max(c.Min, MulDiv(Mn, c.Percent, t));
        }
    } else if (sumMax == 0 || sumMin == 0) {
        for (ColumnMeasure &c : spanned) {
            c.Max = Mx / S;
            c.Min = Mn / S;
        }
    } else {
        for (ColumnMeasure &c : spanned) {
            c.Max = std::max(c.Max, MulDiv(Mx, c.Max, sumMax));
            c.Min = std::max(c.Min, MulDiv(Mn, c.Min, sumMin));
        }
    }
}

void ThtmlTable::PercentWidths(Measurer &AMeasurer, std::int32_t N) {
    ColumnMeasures m = MeasureColumns(AMeasurer);  // a copy: fitting changes it
    auto keepPercents = [&] {
        for (std::size_t i = 0; i < Columns.size(); ++i) Columns[i].Percent = m.Columns[i].Percent;
    };
    keepPercents();
    if (m.MinTotal >= N) {
        // too narrow: every column at its minimum, the table overflows
        for (std::size_t i = 0; i < Columns.size(); ++i) Columns[i].Width = m.Columns[i].Min;
        return;
    }
    std::int32_t tp = SumOf(m.Columns, &ColumnMeasure::Percent);
    if ((tp > 0 && tp <= 100) || WidthSpec > 0) {
        bool done = FitPercentColumns(m, N);
        keepPercents();
        if (done) return;
    }
    DistributeBetweenMinMax(m, N);
}

bool ThtmlTable::FitPercentColumns(ColumnMeasures &M, std::int32_t N) {
    if (GivePercentColumnsTheirShare(M, N)) return true;
    ShrinkPercentagesToFit(M, N);
    return false;
}

bool ThtmlTable::GivePercentColumnsTheirShare(const ColumnMeasures &M, std::int32_t N) {
    const std::int32_t tp = SumOf(M.Columns, &ColumnMeasure::Percent);
    std::int32_t needP = 0, rest = 0;
    for (const ColumnMeasure &c : M.Columns) {
        if (c.Percent > 0)
            needP = std::max(needP, MulDiv(c.Max, 100, c.Percent));
        else
            rest += c.Max;
    }
    std::int32_t needR = tp < 100 ? MulDiv(rest, 100, 100 - tp) : (rest > 0 ? 30000 : 0);
    std::int32_t need = std::max(needP, needR);
    if (need > N) return false;
    if (WidthSpec > 0) need = N;
    std::int32_t restWidth = MulDiv(need, 100 - tp, 100);
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const ColumnMeasure &c = M.Columns[i];
        Columns[i].Width = c.Percent > 0 ? MulDiv(need, c.Percent, 100) : MulDivOr0(c.Max, restWidth, rest);
    }
    TrimLaidOutWidths(M, need);
    return true;
}

ThtmlTable::PercentShares ThtmlTable::DropPercentsBelowMinimum(ColumnMeasures &M, std::int32_t N) const {
    PercentShares shares;
    for (ColumnMeasure &c : M.Columns) {
        if (c.Percent <= 0) {
            shares.Rest += c.Min;
            continue;
        }
        std::int32_t wp = MulDiv(N, c.Percent, 100) - 1;
        if (wp < c.Min) {
            c.Percent = 0;
            shares.Rest += c.Min;
        } else {
            shares.Percent += wp;
            shares.AnyPercent = true;
        }
    }
    return shares;
}

void ThtmlTable::SettlePercentColumns(ColumnMeasures &M, std::int32_t N) const {
    // The shares were checked a pixel short each, so the rounded shares may overshoot
    // N by that pixel: trim back to at most the checked width.
    std::vector<std::int32_t> floor(M.Columns.size());
    for (std::size_t i = 0; i < M.Columns.size(); ++i) {
        ColumnMeasure &c = M.Columns[i];
        floor[i] = c.Min;
        if (c.Percent > 0) {
            c.Min = MulDiv(N, c.Percent, 100);
            floor[i] = c.Min - 1;
        }
    }
    TrimRoundingExcess(
        M.Columns.size(), [&](std::size_t i) -> std::int32_t & { return M.Columns[i].Min; },
        [&](std::size_t i) { return floor[i]; }, N);
    for (ColumnMeasure &c : M.Columns)
        if (c.Percent > 0) c.Max = c.Min;
    M.MinTotal = SumOf(M.Columns, &ColumnMeasure::Min);
    M.MaxTotal = SumOf(M.Columns, &ColumnMeasure::Max);
}

void ThtmlTable::ShrinkPercentagesToFit(ColumnMeasures &M, std::int32_t N) const {
    // Not every column gets what it asks for: shrink the percentages until the columns
    // fit, dropping those that would fall below their minimum. Every round drops a
    // column or lowers a percentage, so the rounds are few; the bound is a safeguard.
    for (std::int32_t round = 0; round < 10000; ++round) {
        const PercentShares shares = DropPercentsBelowMinimum(M, N);
        if (!shares.AnyPercent || shares.Percent <= 0) return;
        if (shares.Percent + shares.Rest <= N) {
            SettlePercentColumns(M, N);
            return;
        }
        for (ColumnMeasure &c : M.Columns)
            if (c.Percent > 0)
                c.Percent = std::int32_t(std::int64_t(c.Percent) * (N - shares.Rest) / shares.Percent);
    }
}

void ThtmlTable::DistributeBetweenMinMax(const ColumnMeasures &M, std::int32_t N) {
    std::int32_t d = M.MaxTotal - M.MinTotal;
    if (M.MaxTotal <= N || d == 0) {
        for (std::size_t i = 0; i < Columns.size(); ++i) Columns[i].Width = M.Columns[i].Max;
        return;
    }
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        const ColumnMeasure &c = M.Columns[i];
        Columns[i].Width = c.Min + MulDiv(c.Max - c.Min, N - M.MinTotal, d);
    }
    TrimLaidOutWidths(M, N);
}

void ThtmlTable::TrimLaidOutWidths(const ColumnMeasures &M, std::int32_t Target) {
    TrimRoundingExcess(
        Columns.size(), [&](std::size_t i) -> std::int32_t & { return Columns[i].Width; },
        [&](std::size_t i) { return M.Columns[i].Min; }, Target);
}

// --- fixed mode ------------------------------------------------------------------------

std::int32_t ThtmlTable::FixedWidths(Measurer &AMeasurer, std::int32_t N, std::vector<std::int32_t> &Widths) {
    Widths.assign(std::size_t(NumCols), 0);
    ForEachCellBySpan([&](TCellObj &cell, std::int32_t k, std::int32_t s) {
        if (s == 1)
            Widths[k] = std::max(Widths[k], cell.WidthSpec);  // content width does not count
        else
            ShareFixedSpan(Widths, k, s, cell.WidthSpec);
    });
    std::int32_t total = Sum(Widths);
    std::int32_t j = std::int32_t(std::count(Widths.begin(), Widths.end(), 0));
    if (j > 0) {
        std::int32_t each = std::max(40, (N - total) / j);
        for (auto &w : Widths)
            if (w == 0) w = each;
        total += each * j;
    }
    MeasureCaption(AMeasurer);
    return total;
}

void ThtmlTable::ShareFixedSpan(std::vector<std::int32_t> &Widths, std::int32_t K, std::int32_t S,
                                std::int32_t Wanted) {
    std::int32_t sum = 0, u = 0;
    for (std::int32_t c = K; c < K + S; ++c) {
        if (Widths[c] > 0)
            sum += Widths[c];
        else
            ++u;
    }
    if (Wanted <= 0 && sum <= 0) return;
    std::int32_t share = u > 0 ? std::max(0, (Wanted - sum) / u) : 0;
    if (u == 0 && Wanted > sum)
        for (std::int32_t c = K; c < K + S; ++c) Widths[c] = MulDiv(Widths[c], Wanted, sum);
    for (std::int32_t c = K; c < K + S; ++c)
        if (Widths[c] <= 0) Widths[c] = share;
}

}  // namespace mervo

// Column widths of a table: the percentage mode (minimum and maximum content widths
// with percentages, then fitted to the target width) and the fixed mode (pixel widths).
#include <algorithm>
#include <numeric>

#include "html/paragraph/TMyFont.h"
#include "html/table/ThtmlTable.h"

namespace mervo {

namespace {

std::int32_t Sum(const std::vector<std::int32_t> &V) {
    return std::accumulate(V.begin(), V.end(), 0);
}

// Each column's share is rounded to the nearest pixel, so shares that should fill a
// width exactly can overshoot it by a pixel or two (two 50 % columns of an odd width),
// which gives a table that fits its window a horizontal scroll bar. Takes the excess
// over Target off the last columns, a pixel each, never below Floor.
void TrimRoundingExcess(std::vector<std::int32_t> &Widths, const std::vector<std::int32_t> &Floor,
                        std::int32_t Target) {
    std::int32_t excess = Sum(Widths) - Target;
    for (std::size_t i = Widths.size(); i-- > 0 && excess > 0;)
        if (Widths[i] > Floor[i]) {
            --Widths[i];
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
    m.MinCol.assign(std::size_t(NumCols), 0);
    m.MaxCol.assign(std::size_t(NumCols), 0);
    m.Percent.assign(std::size_t(NumCols), 0);
    const std::int32_t e = CellOverhead();
    ForEachCellBySpan([&](TCellObj &cell, std::int32_t k, std::int32_t s) {
        std::int32_t mn = 0, mx = 0;
        cell.Cell->WidthRange(AMeasurer, mn, mx);
        mn += e;
        mx += e;
        if (s == 1) {
            // In this mode a pixel width counts as a percentage too.
            m.MaxCol[k] = std::max(m.MaxCol[k], mx);
            m.MinCol[k] = std::max(m.MinCol[k], mn);
            m.Percent[k] = std::max(m.Percent[k], cell.WidthSpec);
        } else {
            SharePercentSpan(m, k, s, cell.WidthSpec, mn, mx);
        }
    });
    m.MinTotal = Sum(m.MinCol);
    m.MaxTotal = Sum(m.MaxCol);
    MeasureCaption(AMeasurer);
    Measures_ = std::move(m);
    MeasuredPass_ = Passes().Current;
    return Measures_;
}

void ThtmlTable::SharePercentSpan(ColumnMeasures &M, std::int32_t K, std::int32_t S, std::int32_t Wanted,
                                  std::int32_t Mn, std::int32_t Mx) {
    std::int32_t sumMax = 0, sumMin = 0, p = 0, u = 0;
    for (std::int32_t c = K; c < K + S; ++c) {
        sumMax += M.MaxCol[c];
        sumMin += M.MinCol[c];
        if (M.Percent[c] > 0)
            p += M.Percent[c];
        else
            ++u;
    }
    if (Wanted > 0 || p > 0) {
        std::int32_t share = u > 0 ? std::max(0, (Wanted - p) / u) : 0;
        std::int32_t t = std::max(Wanted, p);
        if (u == 0 && Wanted > p)
            for (std::int32_t c = K; c < K + S; ++c) M.Percent[c] = MulDiv(M.Percent[c], Wanted, p);
        for (std::int32_t c = K; c < K + S; ++c) {
            if (M.Percent[c] <= 0) M.Percent[c] = share;
            M.MaxCol[c] = std::max(M.MaxCol[c], MulDiv(Mx, M.Percent[c], t));
            M.MinCol[c] = std::max(M.MinCol[c], MulDiv(Mn, M.Percent[c], t));
        }
    } else if (sumMax == 0 || sumMin == 0) {
        for (std::int32_t c = K; c < K + S; ++c) {
            M.MaxCol[c] = Mx / S;
            M.MinCol[c] = Mn / S;
        }
    } else {
        for (std::int32_t c = K; c < K + S; ++c) {
            M.MaxCol[c] = std::max(M.MaxCol[c], MulDiv(Mx, M.MaxCol[c], sumMax));
            M.MinCol[c] = std::max(M.MinCol[c], MulDiv(Mn, M.MinCol[c], sumMin));
        }
    }
}

void ThtmlTable::PercentWidths(Measurer &AMeasurer, std::int32_t N) {
    ColumnMeasures m = MeasureColumns(AMeasurer);  // a copy: fitting changes it
    ColPercent = m.Percent;
    if (m.MinTotal >= N) {
        ColWidth = m.MinCol;  // too narrow: every column at its minimum, the table overflows
        return;
    }
    std::int32_t tp = Sum(m.Percent);
    if ((tp > 0 && tp <= 100) || WidthSpec > 0) {
        bool done = FitPercentColumns(m, N);
        ColPercent = m.Percent;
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
    const std::int32_t tp = Sum(M.Percent);
    std::int32_t needP = 0, rest = 0;
    for (std::int32_t i = 0; i < NumCols; ++i) {
        if (M.Percent[i] > 0)
            needP = std::max(needP, MulDiv(M.MaxCol[i], 100, M.Percent[i]));
        else
            rest += M.MaxCol[i];
    }
    std::int32_t needR = tp < 100 ? MulDiv(rest, 100, 100 - tp) : (rest > 0 ? 30000 : 0);
    std::int32_t need = std::max(needP, needR);
    if (need > N) return false;
    if (WidthSpec > 0) need = N;
    std::int32_t restWidth = MulDiv(need, 100 - tp, 100);
    for (std::int32_t i = 0; i < NumCols; ++i)
        ColWidth[i] =
            M.Percent[i] > 0 ? MulDiv(need, M.Percent[i], 100) : MulDivOr0(M.MaxCol[i], restWidth, rest);
    TrimRoundingExcess(ColWidth, M.MinCol, need);
    return true;
}

ThtmlTable::PercentShares ThtmlTable::DropPercentsBelowMinimum(ColumnMeasures &M, std::int32_t N) const {
    PercentShares shares;
    for (std::int32_t i = 0; i < NumCols; ++i) {
        if (M.Percent[i] <= 0) {
            shares.Rest += M.MinCol[i];
            continue;
        }
        std::int32_t wp = MulDiv(N, M.Percent[i], 100) - 1;
        if (wp < M.MinCol[i]) {
            M.Percent[i] = 0;
            shares.Rest += M.MinCol[i];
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
    std::vector<std::int32_t> floor = M.MinCol;
    for (std::int32_t i = 0; i < NumCols; ++i)
        if (M.Percent[i] > 0) {
            M.MinCol[i] = MulDiv(N, M.Percent[i], 100);
            floor[i] = M.MinCol[i] - 1;
        }
    TrimRoundingExcess(M.MinCol, floor, N);
    for (std::int32_t i = 0; i < NumCols; ++i)
        if (M.Percent[i] > 0) M.MaxCol[i] = M.MinCol[i];
    M.MinTotal = Sum(M.MinCol);
    M.MaxTotal = Sum(M.MaxCol);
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
        for (std::int32_t i = 0; i < NumCols; ++i)
            if (M.Percent[i] > 0)
                M.Percent[i] = std::int32_t(std::int64_t(M.Percent[i]) * (N - shares.Rest) / shares.Percent);
    }
}

void ThtmlTable::DistributeBetweenMinMax(const ColumnMeasures &M, std::int32_t N) {
    std::int32_t d = M.MaxTotal - M.MinTotal;
    if (M.MaxTotal <= N || d == 0) {
        ColWidth = M.MaxCol;
        return;
    }
    for (std::int32_t i = 0; i < NumCols; ++i)
        ColWidth[i] = M.MinCol[i] + MulDiv(M.MaxCol[i] - M.MinCol[i], N - M.MinTotal, d);
    TrimRoundingExcess(ColWidth, M.MinCol, N);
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

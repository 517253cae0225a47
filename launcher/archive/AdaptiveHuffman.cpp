#include "AdaptiveHuffman.h"

#include <algorithm>

namespace brindle {

void AdaptiveHuffman::Reset() {
    for (int i = 0; i < Leaves; ++i) {
        freq_[static_cast<std::size_t>(i)] = 1;
        son_[static_cast<std::size_t>(i)] = i + Nodes;
        parent_[static_cast<std::size_t>(i + Nodes)] = i;
    }
    for (int i = 0, j = Leaves; j <= Root; i += 2, ++j) {
        const auto uj = static_cast<std::size_t>(j);
        freq_[uj] = static_cast<std::uint16_t>(freq_[static_cast<std::size_t>(i)] +
                                               freq_[static_cast<std::size_t>(i + 1)]);
        son_[uj] = i;
        parent_[static_cast<std::size_t>(i)] = parent_[static_cast<std::size_t>(i + 1)] = j;
    }
    std::fill(freq_.begin() + Nodes, freq_.end(), std::uint16_t{0xFFFF});
    parent_[Root] = 0;
}

void AdaptiveHuffman::Rebuild() {
    // Gather the leaves at the front with halved frequencies, rounding up.
    std::size_t j = 0;
    for (std::size_t i = 0; i < Nodes; ++i) {
        if (son_[i] >= Nodes) {
            freq_[j] = static_cast<std::uint16_t>((freq_[i] + 1) / 2);
            son_[j] = son_[i];
            ++j;
        }
    }
    // Join pairs in order, each new node placed where its frequency belongs.
    for (std::size_t i = 0, n = Leaves; n < Nodes; i += 2, ++n) {
        const auto f = static_cast<std::uint16_t>(freq_[i] + freq_[i + 1]);
        std::size_t k = n;
        while (k > 0 && f < freq_[k - 1])
            --k;
        std::copy_backward(freq_.begin() + static_cast<std::ptrdiff_t>(k),
                           freq_.begin() + static_cast<std::ptrdiff_t>(n),
                           freq_.begin() + static_cast<std::ptrdiff_t>(n + 1));
        std::copy_backward(son_.begin() + static_cast<std::ptrdiff_t>(k),
                           son_.begin() + static_cast<std::ptrdiff_t>(n),
                           son_.begin() + static_cast<std::ptrdiff_t>(n + 1));
        freq_[k] = f;
        son_[k] = static_cast<std::int32_t>(i);
    }
    for (std::size_t i = 0; i < Nodes; ++i) {
        const auto k = static_cast<std::size_t>(son_[i]);
        if (k >= Nodes) {
            parent_[k] = static_cast<std::int32_t>(i);
        } else {
            parent_[k] = parent_[k + 1] = static_cast<std::int32_t>(i);
        }
    }
}

} // namespace brindle

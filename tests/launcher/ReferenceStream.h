#pragma once
// Compressed streams written straight from the format's rules, for known
// answers that do not depend on the project's compressor: a bit writer (most
// significant bit first), the adaptive Huffman tree as the rules describe it,
// and the position code built canonically from its code lengths.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace brindle::testing {

class ReferenceStream {
public:
    static constexpr int Leaves = 315; // bytes, end of data, matches of 3 to 60
    static constexpr int Nodes = 2 * Leaves - 1;
    static constexpr int Root = Nodes - 1;
    static constexpr int EndOfData = 256;

    ReferenceStream() {
        for (int s = 0; s < Leaves; ++s) {
            freq_[At(s)] = 1;
            son_[At(s)] = s + Nodes;
            parent_[At(s + Nodes)] = s;
        }
        for (int k = 0; k < Leaves - 1; ++k) {
            const int node = Leaves + k;
            freq_[At(node)] = static_cast<std::uint16_t>(freq_[At(2 * k)] + freq_[At(2 * k + 1)]);
            son_[At(node)] = 2 * k;
            parent_[At(2 * k)] = parent_[At(2 * k + 1)] = node;
        }
        freq_[At(Nodes)] = 0xFFFF;
        parent_[At(Root)] = 0;
        // Position prefixes: one code of 3 bits, three of 4, eight of 5,
        // twelve of 6, twenty-four of 7 and sixteen of 8, assigned in order.
        const std::pair<int, int> counts[] = {{3, 1}, {4, 3}, {5, 8}, {6, 12}, {7, 24}, {8, 16}};
        unsigned code = 0;
        int previous = 3;
        std::size_t upper = 0;
        for (const auto& [length, many] : counts) {
            code <<= (length - previous);
            previous = length;
            for (int k = 0; k < many; ++k, ++code, ++upper)
                positionCode_[upper] = {code, length};
        }
    }

    void Literal(std::uint8_t byte) { Symbol(byte); }
    // A match of `length` (3-60) bytes starting `position` + 1 bytes back.
    void Match(int length, unsigned position) {
        Symbol(length - 3 + EndOfData + 1);
        const auto [code, bits] = positionCode_[position >> 6];
        Bits(code, bits);
        Bits(position & 0x3F, 6);
    }
    // The end-of-data symbol and the last byte filled up with zero bits.
    std::string End() {
        Symbol(EndOfData);
        if (used_ > 0) bytes_ += static_cast<char>(pending_ << (8 - used_));
        used_ = 0;
        return bytes_;
    }

private:
    static std::size_t At(int node) { return static_cast<std::size_t>(node); }

    void Bits(unsigned value, int count) {
        for (int k = count - 1; k >= 0; --k) {
            pending_ = (pending_ << 1) | ((value >> k) & 1u);
            if (++used_ == 8) {
                bytes_ += static_cast<char>(pending_);
                pending_ = 0;
                used_ = 0;
            }
        }
    }

    // The path from the root: a node at an odd place is its parent's second
    // child, reached by a 1 bit.
    void Symbol(int symbol) {
        std::string path;
        for (int node = parent_[At(symbol + Nodes)]; node != Root; node = parent_[At(node)])
            path.insert(path.begin(), static_cast<char>('0' + (node & 1)));
        for (const char bit : path)
            Bits(bit == '1' ? 1 : 0, 1);
        Count(symbol);
    }

    void Count(int symbol) {
        if (freq_[At(Root)] == 0x8000) Rebuild();
        int node = parent_[At(symbol + Nodes)];
        do {
            const auto raised = ++freq_[At(node)];
            if (raised > freq_[At(node + 1)]) {
                // Trade places with the last node of a lower frequency.
                int last = node + 1;
                while (raised > freq_[At(last + 1)])
                    ++last;
                Swap(node, last);
                node = last;
            }
            node = parent_[At(node)];
        } while (node != 0); // the root's parent is 0, as the rules' tree has it
    }

    void Swap(int a, int b) {
        std::swap(freq_[At(a)], freq_[At(b)]);
        std::swap(son_[At(a)], son_[At(b)]);
        for (const int node : {a, b}) {
            const int child = son_[At(node)];
            parent_[At(child)] = node;
            if (child < Nodes) parent_[At(child + 1)] = node;
        }
    }

    void Rebuild() {
        std::array<std::uint16_t, Nodes + 1> freq{};
        std::array<int, Nodes> son{};
        int leaves = 0;
        for (int node = 0; node < Nodes; ++node) {
            if (son_[At(node)] >= Nodes) {
                freq[At(leaves)] = static_cast<std::uint16_t>((freq_[At(node)] + 1) / 2);
                son[At(leaves)] = son_[At(node)];
                ++leaves;
            }
        }
        for (int first = 0, made = Leaves; made < Nodes; first += 2, ++made) {
            const auto sum = static_cast<std::uint16_t>(freq[At(first)] + freq[At(first + 1)]);
            // After every node of a frequency not above the sum.
            int place = made;
            while (place > 0 && sum < freq[At(place - 1)])
                --place;
            for (int k = made; k > place; --k) {
                freq[At(k)] = freq[At(k - 1)];
                son[At(k)] = son[At(k - 1)];
            }
            freq[At(place)] = sum;
            son[At(place)] = first;
        }
        freq[At(Nodes)] = 0xFFFF;
        freq_ = freq;
        son_ = son;
        for (int node = 0; node < Nodes; ++node) {
            const int child = son_[At(node)];
            parent_[At(child)] = node;
            if (child < Nodes) parent_[At(child + 1)] = node;
        }
    }

    std::array<std::uint16_t, Nodes + 1> freq_{};
    std::array<int, Nodes> son_{};
    std::array<int, Nodes + Leaves> parent_{};
    std::array<std::pair<unsigned, int>, 64> positionCode_{};
    std::string bytes_;
    unsigned pending_ = 0;
    int used_ = 0;
};

} // namespace brindle::testing

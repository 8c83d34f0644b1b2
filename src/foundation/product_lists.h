#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/numbers.h"

// Generic over the product type, which stands on a higher floor.

namespace quoits {
namespace MyGameExtensions {

/// Kind, amount and index of each product in turn: "1,100,0,2,5,3".
template <class ProductType>
std::string ListProductToString(const std::vector<ProductType>& products) {
    std::vector<int> numbers;
    for (const ProductType& product : products) {
        numbers.insert(numbers.end(), {static_cast<int>(product.quantity), product.amount, product.index});
    }
    return VarnExtensions::ToString(numbers);
}

/// Reads the text of `ListProductToString`. Numbers left over after the last whole product are ignored.
template <class ProductType>
std::vector<ProductType> ListProductFromString(std::string_view text) {
    const std::vector<int> numbers = VarnExtensions::ListIntFromString(text);
    std::vector<ProductType> products;
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
        ProductType& product = products.emplace_back();
        product.quantity = static_cast<decltype(product.quantity)>(numbers[i]);
        product.amount = numbers[i + 1];
        product.index = numbers[i + 2];
    }
    return products;
}

}  // namespace MyGameExtensions

namespace VarnExtensions {

/// Adds the amount of each of `other` to every product of its kind and index in `list`, or else appends it.
template <class ProductType>
void Merge(std::vector<ProductType>& list, const std::vector<ProductType>& other) {
    for (const ProductType& addition : other) {
        bool matched = false;
        for (ProductType& product : list) {
            if (product.quantity != addition.quantity || product.index != addition.index) continue;
            product.amount += addition.amount;
            matched = true;
        }
        if (!matched) list.push_back(addition);
    }
}

}  // namespace VarnExtensions
}  // namespace quoits

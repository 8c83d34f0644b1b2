#pragma once

#include <vector>

#include "data/product.h"

/// Boosters that were earned when no game could use them, such as by an ad that ends after the win. They wait
/// in the stored settings for the next game.
namespace quoits::HeldBoosters {

bool IsBooster(ProductAction action);

void Add(const Product& booster);
/// In the order of their coming. What is stored and makes no sense is left out.
std::vector<Product> All();
void Clear();

}  // namespace quoits::HeldBoosters

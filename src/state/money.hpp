#pragma once

namespace parapet {

// Adds to a purse unless that would overdraw it. Returns 0, or the shortfall as a negative number.
constexpr int AddMoney(int& money, int amount) {
    const int sum = money + amount;
    if (sum < 0)
        return sum;
    money = sum;
    return 0;
}

}  // namespace parapet

#pragma once

// How a protocol limits an implement's section count.
enum class TypeRegleSections
{
    MinMax = 0,
    ValeursFixes = 1,
};

#pragma once

#include "content/people/figure.h"

namespace Quillo {
class Data;
}

/// Data files name styles as the enumerations do. A worn thing is "Style", or ["Style", colour] with an optional trim.
namespace Quillo::Content {

/// Every member of a figure is optional.
void FromData(const Data& data, Figure& figure);
void FromData(const Data& data, Worn<Hair>& hair);
void FromData(const Data& data, Worn<Mask>& mask);

}  // namespace Quillo::Content

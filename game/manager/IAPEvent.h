#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/device/PurchaseRecord.h"

namespace game::manager {

using engine::device::PurchaseRecord;

// What the Android purchase flow tells the purchase screen; params is the store's record of
// the purchase where there is one.
class IAPEvent : public engine::core::Event {
  public:
    static constexpr std::string_view CONNECTION_ERROR = "connectionError";
    static constexpr std::string_view PURCHASE_PRE_RESULT = "purchasePreResult";
    static constexpr std::string_view PURCHASE_RESULT = "purchaseResult";
    static constexpr std::string_view PURCHASE_RESTORE_RESULT = "purchaseRestoreResult";

    explicit IAPEvent(std::string_view type, std::optional<PurchaseRecord> record = std::nullopt)
        : engine::core::Event(type, false), params(std::move(record)) {}

    std::optional<PurchaseRecord> params;
};

}  // namespace game::manager

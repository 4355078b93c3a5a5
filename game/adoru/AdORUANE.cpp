/*
 * Forwards ad calls to a native context and turns its status reports into events on one shared
 * instance. The context is taken from _nativeSource when the instance is constructed, so it has to
 * be set before that. Reports pass through onStatus, which filters and dispatches them.
 */
#include "game/adoru/AdORUANE.h"

#include <memory>
#include <stdexcept>

#include "engine/device/AdOruNative.h"
#include "game/adoru/AdEvent.h"

namespace game::adoru {

namespace {
// Owns the instance that getInstance makes; _instance, in contrast, points at whichever object is
// alive, even one constructed directly.
std::unique_ptr<AdORUANE>& slot() {
    static std::unique_ptr<AdORUANE> s;
    return s;
}
}  // namespace

AdORUANE& AdORUANE::getInstance() {
    // If an object was constructed directly, the slot is still empty and the constructor called
    // here throws.
    if (!slot()) slot() = std::make_unique<AdORUANE>();
    return *slot();
}

void AdORUANE::resetInstance() {
    // The destructor clears _instance, which lets the next getInstance build a new object and read
    // _nativeSource again.
    slot().reset();
}

AdORUANE::AdORUANE() {
    // Checked before connecting, so a refused second object never subscribes to the reports.
    if (_instance)
        throw std::logic_error(
            "This is a singleton, use getInstance, do not call the constructor directly");
    _native = _nativeSource;
    if (_native)
        _native->status.connect(token(), [this](const engine::device::AdOruNative::Status& s) {
            onStatus(s.code, s.level);
        });
    _instance = this;
}

AdORUANE::~AdORUANE() {
    if (_instance == this) _instance = nullptr;
}

void AdORUANE::onStatus(const std::string& code, const std::string& level) {
    if (!AdEvent::isStatus(code)) return;
    // BANNER_OPENED gets its level in _data, for example, while for BANNER_SHOW_OK the level is
    // discarded.
    AdEvent e(code, AdEvent::carriesLevel(code) ? std::optional<std::string>(level) : std::nullopt);
    dispatchEvent(e);
}

void AdORUANE::init(const std::string& appId) {
    if (!_native) {
        // The failure is dispatched before init returns, so listeners must be added before the
        // call.
        AdEvent e(AdEvent::INIT_FAIL, std::string(NO_EXTENSION));
        dispatchEvent(e);
        return;
    }
    _native->init(appId);
}

void AdORUANE::cacheInterstitial(const std::string& unitId,
                                 const std::optional<std::string>& testDevice) {
    if (_native) _native->cacheInterstitial(unitId, testDevice);
}

std::string AdORUANE::isInterstitial() {
    return _native ? _native->isInterstitial() : std::string();
}

void AdORUANE::showInterstitial() {
    if (_native) _native->showInterstitial();
}

std::string AdORUANE::isVideo() {
    return _native ? _native->isVideo() : std::string();
}

void AdORUANE::initMedium(const std::string& unitId, int size, int hAlign, int vAlign,
                          const std::optional<std::string>& testDevice) {
    if (_native) _native->initMedium(unitId, size, hAlign, vAlign, testDevice);
}

void AdORUANE::show(const std::string& unitId, int size, int hAlign, int vAlign,
                    const std::optional<std::string>& testDevice) {
    if (_native) _native->show(unitId, size, hAlign, vAlign, testDevice);
}

void AdORUANE::hide() {
    if (_native) _native->hide();
}

void AdORUANE::showMedium(int hAlign, int vAlign) {
    if (_native) _native->showMedium(hAlign, vAlign);
}

void AdORUANE::hideMedium() {
    if (_native) _native->hideMedium();
}

void AdORUANE::initVideo() {
    if (_native) _native->initVideo();
}

void AdORUANE::loadVideo(const std::string& unitId) {
    if (_native) _native->loadVideo(unitId);
}

void AdORUANE::showVideo() {
    if (_native) _native->showVideo();
}

void AdORUANE::dispose() {
    if (!_native) return;
    // The subscription is cut only after the native dispose, so a report sent during that call
    // still reaches listeners. A second dispose returns early. This instance stays without a
    // context; a later init on it dispatches INIT_FAIL.
    _native->dispose();
    // The context is closed: no more reports, no more calls.
    _native->status.disconnectOwner(token());
    _native = nullptr;
}

}  // namespace game::adoru

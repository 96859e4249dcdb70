#pragma once

#include <optional>

#include "campaign/hud/pan_zoom_camera.hpp"

namespace parapet {

// What an upgrade menu is to the things that it sells.
class UpgradeShop {
public:
    virtual int Money() const = 0;
    virtual void Pay(int cost) = 0;

    // Why nothing can be bought with money just now, if that is so.
    virtual std::optional<std::string> Refusal() const { return {}; }

    virtual bool OffersVideo() const { return true; }
    virtual void VideoWatched() {}

    virtual PanZoomCameraScript& View() const = 0;

    // The layer that follows the camera, for the pop-up.
    virtual Node& Ui() const = 0;
    virtual Node& MakeConfirmationWindow() const = 0;

protected:
    ~UpgradeShop() = default;
};

// Something in an upgrade menu that is bought, after a confirmation, with money or with a video.
class BuyableScript : public UIChangeColorWhilePressedButtonScript {
public:
    // Also the event by which the confirmation window answers.
    std::string UpgradeName;
    std::string Message;
    int Cost = 0;

protected:
    explicit BuyableScript(UpgradeShop& shop) : shop_(shop) {}

    void Init(std::string upgradename, std::string message, int cost);
    UpgradeShop& Shop() const { return shop_; }

    void MouseUp() override;

    virtual bool IsOnSale() const = 0;
    virtual void BuyWithMoney() = 0;
    virtual void BuyWithVideo() = 0;

private:
    void InstantiateUnlockWindow_WaitForCommand();
    void TakeAnswer(bool isApply);
    void RewardFunc();
    void StopWaiting();

    UpgradeShop& shop_;
    Ref<Node> window_;  // While its question is open.
};

}  // namespace parapet

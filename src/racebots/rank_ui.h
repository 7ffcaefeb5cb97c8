#pragma once

#include <string>
#include <vector>

#include "framework/core/pool.h"
#include "framework/gui/item_view.h"
#include "racebots/race_data.h"

class Image;
class Sprite;
class Text;

namespace NPBot {

/// A row of the rank list.
class RankItem : public LumoExtension::GUI::ItemView<ProfileData> {
public:
    static void Describe(Fields<RankItem>& fields);

    void SetData(const ProfileData& data, int index) override;

private:
    Ref<Text> orderText, nameText, stageText;
    Ref<Image> topImage, bgImage;
    Ref<Sprite> playerBgSprite, botBgSprite;
    std::vector<Ref<Sprite>> topSprites;  ///< The badges of the first places.
    bool UpperCase = false;
};

class ListRankItem : public LumoExtension::GUI::ListItemView<RankItem, ProfileData> {};

/// A line that tells who has joined or left, and fades away.
class ConnectText : public LumoExtension::RecyclableObject {
public:
    static void Describe(Fields<ConnectText>& fields);

    void Show(const std::string& name, bool isConnect);

private:
    Ref<Text> text;
    float timeFade = 0.5f;  ///< Game seconds.
    float timeShow = 1;     ///< Real seconds.
    Color connectColor{0, 1, 0}, disconnectColor{1, 0, 0};
    bool showUpperCase = false;
};

/// Keeps the rank list up to date, and shows the toasts below its own object.
class RankUI : public Component {
public:
    static void Describe(Fields<RankUI>& fields);

    void UpdateRank();
    void PushNotification(const std::string& name, bool connect);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<ListRankItem> rankItems;
    LumoExtension::DelayCaller delayUpdate;
    Template<ConnectText> connectText;
};

}  // namespace NPBot

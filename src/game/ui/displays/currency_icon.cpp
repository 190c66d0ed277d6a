/*
 * Looks up a currency's sprites in the asset dictionary; a type without an entry gets default
 * sprites, so a reused icon does not keep the previous currency's picture.
 */
#include "game/ui/displays/currency_icon.h"

#include "engine/canvas/image.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"

namespace Quillo {

void ShowCurrencyIcon(Currency::Type type, Image& icon, Image* outline, bool useOutline)
{
    const GameAssets::CurrencyAsset* asset = ApplicationManager::Assets().currencyAssetDictionary.Find(type);
    icon.m_sprite = asset ? asset->sprite : Sprite();
    if (outline) {
        outline->m_sprite = asset ? asset->outlineSprite : Sprite();
        outline->SetEnabled(useOutline);
    }
}

}  // namespace Quillo

/*
 * Builds the controller's input and cursor objects in its constructor, so no Blueprint assets are
 * loaded, and names that controller and the character as the game mode's defaults.
 */
#include "TopDownTestTypes.h"

ATestTopDownController::ATestTopDownController()
{
    ShortPressThreshold = 0.3f;
    FXCursor = CreateDefaultSubobject<UNiagaraSystem>(TEXT("FX_Cursor"));
    SetDestinationClickAction = CreateDefaultSubobject<UInputAction>(TEXT("IA_SetDestination_Click"));
    SetDestinationTouchAction = CreateDefaultSubobject<UInputAction>(TEXT("IA_SetDestination_Touch"));
    DefaultMappingContext = CreateDefaultSubobject<UInputMappingContext>(TEXT("IMC_Default"));
    // Both actions must exist by now, since each mapping stores the action it triggers.
    DefaultMappingContext->MapKey(SetDestinationClickAction, EKeys::LeftMouseButton);
    DefaultMappingContext->MapKey(SetDestinationTouchAction, EKeys::Touch1);
}

ATestTopDownGameMode::ATestTopDownGameMode()
{
    DefaultPawnClass = ATidewakeCharacter::StaticClass();
    PlayerControllerClass = ATestTopDownController::StaticClass();
}

#include "platform/impl/WindowHandle.h"

#include <unordered_map>

#include <QVariant>

#include "platform/Wnd.h"

namespace {
const char kHandleProperty[] = "wspWindowHandle";

std::unordered_map<std::uintptr_t, std::unique_ptr<WindowHandle>>& Registry()
{
    static std::unordered_map<std::uintptr_t, std::unique_ptr<WindowHandle>> registry;
    return registry;
}
}  // namespace

HWND RegisterWindow(std::unique_ptr<WindowHandle> handle)
{
    static std::uintptr_t next = 0x10000;
    next += 4;
    HWND hwnd = reinterpret_cast<HWND>(next);
    handle->hwnd = hwnd;
    if (handle->widget)
        handle->widget->setProperty(kHandleProperty, QVariant::fromValue<qulonglong>(next));
    Registry()[next] = std::move(handle);
    return hwnd;
}

void UnregisterWindow(HWND hwnd)
{
    auto& registry = Registry();
    auto it = registry.find(reinterpret_cast<std::uintptr_t>(hwnd));
    if (it == registry.end())
        return;
    std::unique_ptr<WindowHandle> handle = std::move(it->second);
    registry.erase(it);
    if (handle->primary && handle->primary != handle->ownWrapper.get())
        handle->primary->m_hWnd = nullptr;
    if (handle->ownWrapper)
        handle->ownWrapper->m_hWnd = nullptr;
}

WindowHandle* LookupWindow(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    auto& registry = Registry();
    auto it = registry.find(reinterpret_cast<std::uintptr_t>(hwnd));
    return it == registry.end() ? nullptr : it->second.get();
}

WindowHandle* HandleOfWidget(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    QVariant v = widget->property(kHandleProperty);
    if (!v.isValid())
        return nullptr;
    return LookupWindow(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(v.toULongLong())));
}

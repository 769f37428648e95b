#include "x11selection.h"

#include "keeper/keepermessage.h"
#include "keeper/textformats.h"
#include "xcb/selectionnotify.h"
#include "xcb/xcbreply.h"

#include <algorithm>

namespace {

constexpr char windowName[] = "tintora-clipboard";
// In 32-bit units: far more pairs than a requestor asks for at once.
constexpr uint32_t largestPairList = 1024;

} // namespace

X11Selection::X11Selection() : m_connection(xcb_connect(nullptr, nullptr)) {}

X11Selection::~X11Selection()
{
    xcb_disconnect(m_connection);
}

bool X11Selection::claim(const std::string &text)
{
    if (xcb_connection_has_error(m_connection)) {
        KeeperMessage::sayCopyLost(QT_TRANSLATE_NOOP("KeeperMessage", "нет связи с X-сервером"));
        return false;
    }
    // The text goes out in one request: a copied colour is a few characters.
    const size_t largest = size_t(xcb_get_maximum_request_length(m_connection)) * 4 - 24;
    if (text.size() > largest) {
        KeeperMessage::sayCopyLost(
            QT_TRANSLATE_NOOP("KeeperMessage", "текст слишком длинный, чтобы его хранить"));
        return false;
    }
    m_content = text;
    const std::vector<std::string> formats = textFormats(text);
    std::vector<std::string> names = {"CLIPBOARD", "TARGETS",           "TIMESTAMP",   "MULTIPLE",
                                      "TEXT",      "CLIPBOARD_MANAGER", "SAVE_TARGETS"};
    const std::size_t firstFormat = names.size();
    names.insert(names.end(), formats.begin(), formats.end());
    const std::vector<xcb_atom_t> atoms = internAtoms(names);
    m_clipboard = atoms[0];
    m_targets = atoms[1];
    m_timestamp = atoms[2];
    m_multiple = atoms[3];
    m_text = atoms[4];
    m_manager = atoms[5];
    m_saveTargets = atoms[6];
    m_formats.assign(atoms.begin() + std::ptrdiff_t(firstFormat), atoms.end());

    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_window = xcb_generate_id(m_connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    m_since = serverTime();
    xcb_set_selection_owner(m_connection, m_window, m_clipboard, m_since);
    const auto owner = xcbReply(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_clipboard), nullptr));
    if (!owner || owner->owner != m_window) {
        KeeperMessage::sayCopyLost(
            QT_TRANSLATE_NOOP("KeeperMessage", "X-сервер не отдал буфер обмена"));
        return false;
    }
    handOver();
    return true;
}

// Asks a clipboard manager, where one runs, to save the clipboard: it fetches the text from the
// keeper and answers with a selection notice, which serveArrived reads. The property it would
// read the targets to save from is left unset: it saves them all.
void X11Selection::handOver() const
{
    const auto manager = xcbReply(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_manager), nullptr));
    if (!manager || manager->owner == XCB_NONE)
        return;
    xcb_convert_selection(m_connection, m_window, m_manager, m_saveTargets, m_saveTargets, m_since);
    xcb_flush(m_connection);
}

int X11Selection::descriptor() const
{
    return xcb_get_file_descriptor(m_connection);
}

bool X11Selection::serveArrived()
{
    while (const auto event = xcbReply(xcb_poll_for_event(m_connection))) {
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST:
            answer(*reinterpret_cast<const xcb_selection_request_event_t *>(event.get()));
            break;
        case XCB_SELECTION_CLEAR: // only the clipboard is owned
            m_lost = true;
            break;
        case XCB_SELECTION_NOTIFY: { // only a clipboard manager's answer is asked for
            const auto *saved = reinterpret_cast<const xcb_selection_notify_event_t *>(event.get());
            m_lost = m_lost || (saved->target == m_saveTargets && saved->property != XCB_NONE);
            break;
        }
        }
    }
    xcb_flush(m_connection);
    return !m_lost && !xcb_connection_has_error(m_connection);
}

// All asked for at once, so that the keeper waits for the server once, not for each.
std::vector<xcb_atom_t> X11Selection::internAtoms(const std::vector<std::string> &names) const
{
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const std::string &name : names)
        cookies.push_back(xcb_intern_atom(m_connection, false, uint16_t(name.size()), name.data()));
    std::vector<xcb_atom_t> atoms;
    for (const xcb_intern_atom_cookie_t cookie : cookies) {
        const auto reply = xcbReply(xcb_intern_atom_reply(m_connection, cookie, nullptr));
        atoms.push_back(reply ? reply->atom : XCB_NONE);
    }
    return atoms;
}

// A selection is owned from a moment of the server's clock, which only an event tells: the one
// that naming the window brings.
xcb_timestamp_t X11Selection::serverTime() const
{
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, sizeof windowName - 1, windowName);
    xcb_flush(m_connection);
    while (const auto event = xcbReply(xcb_wait_for_event(m_connection))) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            return reinterpret_cast<const xcb_property_notify_event_t *>(event.get())->time;
    }
    return XCB_CURRENT_TIME;
}

void X11Selection::answer(const xcb_selection_request_event_t &request) const
{
    sendSelectionNotify(m_connection, request, store(request));
}

// Puts what was asked for on the requestor's property; the property, or none if refused.
xcb_atom_t X11Selection::store(const xcb_selection_request_event_t &request) const
{
    // Requestors older than the conventions name no property: the target stands for it.
    const xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
    const bool askedBeforeOwned = request.time != XCB_CURRENT_TIME && request.time < m_since;
    if (request.selection != m_clipboard || askedBeforeOwned)
        return XCB_NONE;

    if (request.target == m_multiple)
        return request.property != XCB_NONE ? storeEach(request) : XCB_NONE;
    if (request.target == m_targets) {
        std::vector<xcb_atom_t> targets = {m_targets, m_timestamp, m_multiple};
        targets.insert(targets.end(), m_formats.begin(), m_formats.end());
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                            XCB_ATOM_ATOM, 32, uint32_t(targets.size()), targets.data());
    } else if (request.target == m_timestamp) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                            XCB_ATOM_INTEGER, 32, 1, &m_since);
    } else if (offers(request.target)) {
        // TEXT leaves the type to the owner: plain STRING, as the text is ASCII.
        const xcb_atom_t type =
            request.target == m_text ? xcb_atom_t(XCB_ATOM_STRING) : request.target;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property, type,
                            8, uint32_t(m_content.size()), m_content.data());
    } else {
        return XCB_NONE;
    }
    return property;
}

// MULTIPLE: the requestor's property lists pairs of a target and a property to put it on. Each
// is stored as if asked for alone; a refused one has its property set to none in the list.
xcb_atom_t X11Selection::storeEach(const xcb_selection_request_event_t &request) const
{
    const auto listed = xcbReply(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, false, request.requestor, request.property,
                         XCB_GET_PROPERTY_TYPE_ANY, 0, largestPairList),
        nullptr));
    if (!listed || listed->format != 32)
        return XCB_NONE;
    const auto *first = static_cast<const xcb_atom_t *>(xcb_get_property_value(listed.get()));
    std::vector<xcb_atom_t> pairs(first, first + xcb_get_property_value_length(listed.get()) / 4);
    for (std::size_t at = 0; at + 1 < pairs.size(); at += 2) {
        xcb_selection_request_event_t one = request;
        one.target = pairs[at];
        one.property = pairs[at + 1];
        if (one.target == m_multiple || one.property == XCB_NONE || store(one) == XCB_NONE)
            pairs[at + 1] = XCB_NONE;
    }
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                        listed->type, 32, uint32_t(pairs.size()), pairs.data());
    return request.property;
}

bool X11Selection::offers(xcb_atom_t target) const
{
    return std::find(m_formats.begin(), m_formats.end(), target) != m_formats.end();
}

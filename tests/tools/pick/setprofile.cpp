// Sets a monitor's colour profile as a colour manager such as colord does, for the picking tests:
//   setprofile root N FILE      the root window's _ICC_PROFILE (N = 0) or _ICC_PROFILE_N
//   setprofile output NAME FILE the RandR output NAME's _ICC_PROFILE
// FILE's bytes become the property (CARDINAL, format 8); FILE "-" removes it instead.

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// xcb hands out replies allocated with malloc, which the caller must release with free. The
// deleter is a plain function pointer, so each construction has to pass &std::free as well.
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Waits for the server's answer. The false asks the server to create the atom when no client has
// named it yet, so XCB_NONE comes back only when the request itself failed.
xcb_atom_t atom(xcb_connection_t *connection, const std::string &name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, name.size(), name.c_str()), nullptr),
        &std::free);
    return reply ? reply->atom : XCB_NONE;
}

// Reads the list of outputs the server already holds, without making it probe the hardware again,
// then asks for each output's details in turn until one name matches exactly, case included.
// XCB_NONE means that the list could not be read or that no output has the name.
xcb_randr_output_t outputNamed(xcb_connection_t *connection, xcb_window_t root,
                               const std::string &name)
{
    const ReplyPointer<xcb_randr_get_screen_resources_current_reply_t> resources(
        xcb_randr_get_screen_resources_current_reply(
            connection, xcb_randr_get_screen_resources_current(connection, root), nullptr),
        &std::free);
    if (!resources)
        return XCB_NONE;
    // Points into the memory of the resources reply, so it is valid only while that reply lives.
    const xcb_randr_output_t *outputs =
        xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    for (int i = 0; i < count; ++i) {
        const ReplyPointer<xcb_randr_get_output_info_reply_t> info(
            xcb_randr_get_output_info_reply(
                connection, xcb_randr_get_output_info(connection, outputs[i], XCB_CURRENT_TIME),
                nullptr),
            &std::free);
        // The name in the reply is not ended by a zero byte, so the string is built from its
        // stated length. An output whose details cannot be read is passed over.
        if (info &&
            std::string(reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info.get())),
                        xcb_randr_get_output_info_name_length(info.get())) == name)
            return outputs[i];
    }
    return XCB_NONE;
}

int usage()
{
    std::fputs("usage: setprofile root N FILE | setprofile output NAME FILE (FILE - removes)\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4)
        return usage();
    const std::string where = argv[1];
    const std::string which = argv[2];
    const std::string file = argv[3];
    // Stays empty for "-", where the property is deleted and no bytes are sent.
    std::vector<char> bytes;
    if (file != "-") {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return usage();
        // Read before connecting, so a file that cannot be opened leaves the server untouched. An
        // empty file sets a property of length zero, which is not the same as removing it.
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_void_cookie_t cookie;
    if (where == "root") {
        // "0" gives _ICC_PROFILE and "1" gives _ICC_PROFILE_1; other text is appended as it
        // stands.
        const xcb_atom_t property =
            atom(connection, which == "0" ? "_ICC_PROFILE" : "_ICC_PROFILE_" + which);
        // The checked requests keep a server error for the cookie instead of putting it in the
        // event queue. At format 8 an element is one byte, so bytes.size() is the element count.
        cookie = file == "-" ? xcb_delete_property_checked(connection, root, property)
                             : xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, root,
                                                           property, XCB_ATOM_CARDINAL, 8,
                                                           bytes.size(), bytes.data());
    } else if (where == "output") {
        const xcb_randr_output_t output = outputNamed(connection, root, which);
        if (output == XCB_NONE) {
            std::fprintf(stderr, "setprofile: no output %s\n", which.c_str());
            return 1;
        }
        const xcb_atom_t property = atom(connection, "_ICC_PROFILE");
        cookie = file == "-"
                     ? xcb_randr_delete_output_property_checked(connection, output, property)
                     : xcb_randr_change_output_property_checked(
                           connection, output, property, XCB_ATOM_CARDINAL, 8,
                           XCB_PROP_MODE_REPLACE, bytes.size(), bytes.data());
    } else {
        return usage();
    }
    // Sends what is still buffered and waits until the server has dealt with the request, so the
    // property is in place, or refused, before the program exits. Null means success.
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, cookie), &std::free);
    // The error is a separate allocation, so it can still be tested after the connection is gone.
    xcb_disconnect(connection);
    return error ? 1 : 0;
}

# The addresses the program opens; choose them when configuring, e.g.
#   cmake -S . -B build -DTINTORA_SITE_URL=https://www.example.org/ \
#         -DTINTORA_AUTHOR_EMAIL=someone@example.org
# Run as a script (cmake -DTINTORA_SITE_URL=... -P BuildSettings.cmake) it only checks them.

set(TINTORA_SITE_URL "http://ochrewick.example/" CACHE STRING
    "The maker's web site: an http or https URL of the site root, ending in /")

if(NOT TINTORA_SITE_URL MATCHES "^https?://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?/$")
    message(FATAL_ERROR
        "TINTORA_SITE_URL must be an http or https URL of a site root ending in \"/\", "
        "such as http://ochrewick.example/ (it is \"${TINTORA_SITE_URL}\").")
endif()

set(TINTORA_AUTHOR_EMAIL "author@ochrewick.example" CACHE STRING
    "The author's e-mail address, opened as a mailto link from the About window")

# One plain address: no spaces, and nothing (a second @, ?, &, #, quotes) that would change
# what the mailto link does.
if(NOT TINTORA_AUTHOR_EMAIL MATCHES
        "^[A-Za-z0-9._+-]+@[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?\\.[A-Za-z]+$")
    message(FATAL_ERROR
        "TINTORA_AUTHOR_EMAIL must be one plain e-mail address such as author@ochrewick.example "
        "(it is \"${TINTORA_AUTHOR_EMAIL}\").")
endif()

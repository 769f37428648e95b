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

# The desktop id, which also names the icon and the metainfo file, is the maker's domain
# reversed: http://ochrewick.example/ gives example.ochrewick.tintora. A leading "www." is no
# part of the domain, and a reverse-DNS id allows neither hyphens nor parts that start with a
# digit, so those become underscores as D-Bus names do it.
string(REGEX REPLACE "^https?://([^:/]+).*$" "\\1" site_host "${TINTORA_SITE_URL}")
string(TOLOWER "${site_host}" site_host)
string(REGEX REPLACE "^www\\." "" site_host "${site_host}")
string(REPLACE "-" "_" site_host "${site_host}")
string(REPLACE "." ";" site_labels "${site_host}")
list(REVERSE site_labels)
list(JOIN site_labels "." reversed_domain)
string(REGEX REPLACE "(^|\\.)([0-9])" "\\1_\\2" reversed_domain "${reversed_domain}")
set(TINTORA_APP_ID "${reversed_domain}.tintora")

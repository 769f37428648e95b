#!/usr/bin/env bash
# Configuring accepts only a site address that is an http(s) URL of a site root ending in "/",
# and only one plain e-mail address for the author.
set -euo pipefail
settings="$(dirname "$0")/../../cmake/BuildSettings.cmake"
failures=0

check() { # expected-outcome setting value
    local outcome=accepted
    cmake -D"$2=$3" -P "$settings" >/dev/null 2>&1 || outcome=refused
    if [ "$outcome" = "$1" ]; then
        echo "ok: $2 '$3' $outcome"
    else
        echo "FAIL: $2 '$3' should be $1, was $outcome"
        failures=$((failures + 1))
    fi
}
site() { check "$1" TINTORA_SITE_URL "$2"; }
email() { check "$1" TINTORA_AUTHOR_EMAIL "$2"; }

site accepted "http://ochrewick.example/"
site accepted "https://www.example.org/"
site accepted "http://example.net:8080/"
site refused "http://ochrewick.example"
site refused "ftp://ochrewick.example/"
site refused "https://example.org/page/"
site refused "javascript:alert(1)//"
site refused "http://exa mple.org/"
site refused 'http://example.org/"; rm -rf ~; "/'
site refused ""

email accepted "author@ochrewick.example"
email accepted "first.last+tintora@mail.example.org"
email refused "author"
email refused "a@b@example.org"
email refused "author@example.org?cc=everyone@example.org"
email refused "author@example.org&body=x"
email refused "some one@example.org"
email refused "author@localhost"
email refused 'author"@example.org'
email refused ""

expect_message() { # setting value message
    grep -q "$3" <<<"$(cmake -D"$1=$2" -P "$settings" 2>&1 || true)" || {
        echo "FAIL: no clear message for $1 '$2'"
        failures=$((failures + 1))
    }
}
expect_message TINTORA_SITE_URL ftp://x/ "TINTORA_SITE_URL must be an http or https URL"
expect_message TINTORA_AUTHOR_EMAIL a@b@c "TINTORA_AUTHOR_EMAIL must be one plain e-mail address"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Configuring accepts only a site address that is an http(s) URL of a site root ending in "/".
set -euo pipefail
settings="$(dirname "$0")/../cmake/BuildSettings.cmake"
failures=0

check() { # expected-outcome url
    local outcome=accepted
    cmake -DTINTORA_SITE_URL="$2" -P "$settings" >/dev/null 2>&1 || outcome=refused
    if [ "$outcome" = "$1" ]; then
        echo "ok: '$2' $outcome"
    else
        echo "FAIL: '$2' should be $1, was $outcome"
        failures=$((failures + 1))
    fi
}

check accepted "http://ochrewick.example/"
check accepted "https://www.example.org/"
check accepted "http://example.net:8080/"
check refused "http://ochrewick.example"
check refused "ftp://ochrewick.example/"
check refused "https://example.org/page/"
check refused "javascript:alert(1)//"
check refused "http://exa mple.org/"
check refused 'http://example.org/"; rm -rf ~; "/'
check refused ""

message=$(cmake -DTINTORA_SITE_URL=ftp://x/ -P "$settings" 2>&1 || true)
grep -q "TINTORA_SITE_URL must be an http or https URL" <<<"$message" || {
    echo "FAIL: no clear message for a refused address"
    failures=$((failures + 1))
}
[ "$failures" -eq 0 ]

/* The floor for tintora --convert - to codes: a filter that writes each "#rrggbb" line's six
 * hex digits in upper case, through stdio, as the smallest C program would. */
#include <ctype.h>
#include <stdio.h>

int main(void)
{
    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        for (int i = 1; i < 7; ++i)
            line[i] = (char)toupper((unsigned char)line[i]);
        fputs(line + 1, stdout);
    }
    return 0;
}

/* Starts a command and reports, as a person would notice them, the milliseconds from exec to
 * its first top-level window being mapped and to the first drawing in that window, then its
 * resident and private anonymous memory half a second after that first frame. What the kernel
 * counted up to the map comes with it: page faults, the times the program waited (for a file, the X
 * server or another thread) and the CPU time of all its threads, which tell work from waiting when
 * the machine is busy. Needs an X server with the DAMAGE extension and without a window manager on
 * DISPLAY.
 *
 *   firstmap COMMAND [ARGS...]
 *   prints: <map ms> <frame ms> <rss kB> <anonymous kB> <minor faults> <major faults> <waits>
 *           <CPU ms>
 */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

static double now_ms()
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Sums the given field of /proc/PID/smaps_rollup, in kB. */
static long memory_kb(pid_t pid, const char *field)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", (int)pid);
    FILE *file = fopen(path, "r");
    if (!file)
        return -1;
    long value = -1;
    const size_t length = strlen(field);
    while (fgets(line, sizeof line, file)) {
        if (strncmp(line, field, length) == 0 && line[length] == ':') {
            value = strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    fclose(file);
    return value;
}

/* Minor and major page faults of the whole process so far, from /proc/PID/stat. */
static void page_faults(pid_t pid, long *minor, long *major)
{
    char path[64], line[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    *minor = *major = -1;
    FILE *file = fopen(path, "r");
    if (!file)
        return;
    if (fgets(line, sizeof line, file)) {
        /* The fields after the command name, which ends at the last ')': state is field 3,
         * minflt field 10 and majflt field 12. */
        const char *fields = strrchr(line, ')');
        if (fields)
            sscanf(fields + 2, "%*c %*d %*d %*d %*d %*d %*u %ld %*u %ld", minor, major);
    }
    fclose(file);
}

/* Reads one number from a file of each of the process's threads: a field of its status or the
 * first number of its schedstat. Returns the sum. */
static long long per_thread_sum(pid_t pid, const char *file_name, const char *field)
{
    char path[300], line[256];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR *tasks = opendir(path);
    if (!tasks)
        return -1;
    long long sum = 0;
    const size_t length = field ? strlen(field) : 0;
    while (const struct dirent *task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        snprintf(path, sizeof path, "/proc/%d/task/%s/%s", (int)pid, task->d_name, file_name);
        FILE *file = fopen(path, "r");
        if (!file)
            continue;
        while (fgets(line, sizeof line, file)) {
            if (!field) {
                sum += strtoll(line, nullptr, 10);
                break;
            }
            if (strncmp(line, field, length) == 0 && line[length] == ':') {
                sum += strtoll(line + length + 1, nullptr, 10);
                break;
            }
        }
        fclose(file);
    }
    closedir(tasks);
    return sum;
}

int main(int argc, char *argv[])
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s COMMAND [ARGS...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        fprintf(stderr, "firstmap: cannot open the X display\n");
        return 2;
    }
    int damageEvents, damageErrors;
    if (!XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        fprintf(stderr, "firstmap: the X server has no DAMAGE extension\n");
        return 2;
    }
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    /* Drawing anywhere on the screen, in any window, is reported as a rectangle of the root. */
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    const double start = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    XEvent event;
    for (;;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect)
            break;
    }
    const double mapped = now_ms() - start;
    long minor_faults, major_faults;
    page_faults(child, &minor_faults, &major_faults);
    const long long waits = per_thread_sum(child, "status", "voluntary_ctxt_switches");
    const long long cpu_ns = per_thread_sum(child, "schedstat", nullptr);

    /* The window is mapped with no background of its own: the first drawing inside it is the
     * program's first frame. */
    XWindowAttributes window;
    XGetWindowAttributes(display, event.xmap.window, &window);
    for (;;) {
        XNextEvent(display, &event);
        if (event.type != damageEvents + XDamageNotify)
            continue;
        const XRectangle &area = reinterpret_cast<XDamageNotifyEvent &>(event).area;
        if (area.x < window.x + window.width && area.x + area.width > window.x &&
            area.y < window.y + window.height && area.y + area.height > window.y)
            break;
    }
    const double drawn = now_ms() - start;

    usleep(500 * 1000);
    const long rss = memory_kb(child, "Rss");
    const long anonymous = memory_kb(child, "Anonymous");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);

    printf("%.1f %.1f %ld %ld %ld %ld %lld %.1f\n", mapped, drawn, rss, anonymous, minor_faults,
           major_faults, waits, cpu_ns / 1e6);
    return 0;
}

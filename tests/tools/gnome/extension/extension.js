/* exported init */
// The end-to-end tests' view into GNOME Shell, which they reach through its Eval (allowed once
// this turns the shell's unsafe mode on): the windows, a virtual pointer and keyboard, and the
// clipboard, as global.tintoraTest.
const { Clutter, GLib, Meta, St } = imports.gi;
const Main = imports.ui.main;

const now = () => GLib.get_monotonic_time();

class Helper {
    constructor() {
        const seat = Clutter.get_default_backend().get_default_seat();
        this._pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        this._keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
        this._read = null;
    }

    // Every window, its parts named as in sway's tree.
    windows() {
        return global.get_window_actors().map(actor => actor.meta_window).map(w => {
            const rect = w.get_frame_rect();
            return {
                name: w.get_title() ?? '', app_id: w.get_wm_class() ?? '',
                pid: w.get_pid(), x: rect.x, y: rect.y, width: rect.width, height: rect.height,
                focused: w.has_focus(), minimized: w.minimized,
            };
        });
    }

    screenSize() {
        return [global.stage.width, global.stage.height];
    }

    // Whether the shell has started and left the overview it starts in (which this leaves once
    // it is up); "starting" until then.
    settled() {
        if (Main.layoutManager._startingUp || Main.overview.animationInProgress)
            return 'starting';
        if (Main.overview.visible) {
            Main.overview.hide();
            return 'starting';
        }
        return 'settled';
    }

    // The pointer's place and its buttons held, as "x y mask".
    pointerState() {
        const [x, y, mask] = global.get_pointer();
        return [x, y, mask & (Clutter.ModifierType.BUTTON1_MASK |
            Clutter.ModifierType.BUTTON2_MASK | Clutter.ModifierType.BUTTON3_MASK)];
    }

    moveTo(x, y) {
        this._pointer.notify_absolute_motion(now(), x, y);
    }

    // Clutter's button numbers: 1 left, 2 middle, 3 right.
    button(number, pressed) {
        this._pointer.notify_button(now(), number,
            pressed ? Clutter.ButtonState.PRESSED : Clutter.ButtonState.RELEASED);
    }

    keyval(keyval, pressed) {
        this._keyboard.notify_keyval(now(), keyval,
            pressed ? Clutter.KeyState.PRESSED : Clutter.KeyState.RELEASED);
    }

    _windowsOf(pid) {
        return global.get_window_actors().map(actor => actor.meta_window)
            .filter(w => w.get_pid() === pid);
    }

    // Gives the windows of a process back from the minimised and activates the last.
    restore(pid) {
        const windows = this._windowsOf(pid);
        for (const w of windows)
            w.unminimize();
        windows.at(-1)?.activate(global.get_current_time());
    }

    // Whether the shell's colour picker (the portal's PickColor) waits for a click.
    picking() {
        return global.stage.get_grab_actor()?.constructor.name === 'PickPixel';
    }

    // Whether the pointer, at the middle of each window of a process, would be over that window.
    pickable(pid) {
        return global.get_window_actors().filter(a => a.meta_window.get_pid() === pid).every(a => {
            const rect = a.meta_window.get_frame_rect();
            const x = rect.x + rect.width / 2, y = rect.y + rect.height / 2;
            const actor = global.stage.get_actor_at_pos(Clutter.PickMode.REACTIVE, x, y);
            return actor !== null && a.contains(actor);
        });
    }

    // Moves the windows of a process, their frames' top left corner to x, y.
    moveWindows(pid, x, y) {
        for (const w of this._windowsOf(pid))
            w.move_frame(true, x, y);
    }

    // Closes the focused window as the desktop's close does.
    closeFocused() {
        global.display.focus_window?.delete(global.get_current_time());
    }

    // The clipboard: its forms, a text offered by the shell, and one form read, which arrives
    // later (readResult is null until then).
    clipboardTypes() {
        return global.display.get_selection().get_mimetypes(Meta.SelectionType.SELECTION_CLIPBOARD);
    }

    offer(text) {
        St.Clipboard.get_default().set_text(St.ClipboardType.CLIPBOARD, text);
    }

    clear() {
        St.Clipboard.get_default().set_content(St.ClipboardType.CLIPBOARD, 'text/plain', new GLib.Bytes([]));
    }

    read(mimetype) {
        this._read = null;
        const clipboard = St.Clipboard.get_default();
        if (mimetype) {
            clipboard.get_content(St.ClipboardType.CLIPBOARD, mimetype, (_, bytes) => {
                this._read = bytes ? new TextDecoder().decode(bytes.toArray()) : '';
            });
        } else {
            clipboard.get_text(St.ClipboardType.CLIPBOARD, (_, text) => {
                this._read = text ?? '';
            });
        }
    }

    readResult() {
        return this._read;
    }

    destroy() {
        this._pointer.run_dispose();
        this._keyboard.run_dispose();
    }
}

class Extension {
    enable() {
        global.context.unsafe_mode = true;
        global.tintoraTest = new Helper();
    }

    disable() {
        global.tintoraTest.destroy();
        delete global.tintoraTest;
        global.context.unsafe_mode = false;
    }
}

function init() {
    return new Extension();
}

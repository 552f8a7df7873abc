// Loaded into the game by `scripts/first-frame`: at the first buffer swap (or the one that
// `SIDELIGHT_PROBE_FRAME` counts) it prints the seconds since the launch (`SIDELIGHT_LAUNCHED_NS`,
// from CLOCK_REALTIME) and ends the process. With `SIDELIGHT_FIRST_FRAME_PPM` set it also writes
// that frame there, to see what was presented.

#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static void WriteFrame(void* window, const char* path) {
    void (*size)(void*, int*, int*) =
        (void (*)(void*, int*, int*))dlsym(RTLD_DEFAULT, "SDL_GL_GetDrawableSize");
    void* (*find)(const char*) =
        (void* (*)(const char*))dlsym(RTLD_DEFAULT, "SDL_GL_GetProcAddress");
    void (*read)(int, int, int, int, unsigned, unsigned, void*) =
        (void (*)(int, int, int, int, unsigned, unsigned, void*))find("glReadPixels");
    int width = 0, height = 0;
    size(window, &width, &height);
    void (*store)(unsigned, int) = (void (*)(unsigned, int))find("glPixelStorei");
    void (*bind)(unsigned, unsigned) = (void (*)(unsigned, unsigned))find("glBindBuffer");
    void (*bindTarget)(unsigned, unsigned) =
        (void (*)(unsigned, unsigned))find("glBindFramebuffer");
    bind(0x88EB /* GL_PIXEL_PACK_BUFFER */, 0);
    bindTarget(0x8CA8 /* GL_READ_FRAMEBUFFER */, 0);
    store(0x0D05 /* GL_PACK_ALIGNMENT */, 1);
    unsigned char* pixels = malloc((size_t)width * height * 4);
    read(0, 0, width, height, 0x1908 /* GL_RGBA */, 0x1401 /* GL_UNSIGNED_BYTE */, pixels);
    FILE* file = fopen(path, "wb");
    fprintf(file, "P6\n%d %d\n255\n", width, height);
    for (int row = height - 1; row >= 0; --row) {
        for (int column = 0; column < width; ++column) {
            fwrite(pixels + ((size_t)row * width + column) * 4, 1, 3, file);
        }
    }
    fclose(file);
    free(pixels);
}

void SDL_GL_SwapWindow(void* window) {
    void (*swap)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    static int frames = 0;
    const char* last = getenv("SIDELIGHT_PROBE_FRAME");
    if (++frames < (last ? atoi(last) : 1)) {
        swap(window);
        return;
    }
    const char* shot = getenv("SIDELIGHT_FIRST_FRAME_PPM");
    if (shot) {
        WriteFrame(window, shot);
    }
    swap(window);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* launched = getenv("SIDELIGHT_LAUNCHED_NS");
    const long long start = launched ? atoll(launched) : 0;
    const long long elapsed = now.tv_sec * 1000000000LL + now.tv_nsec - start;
    fprintf(stderr, "first frame %.3f s\n", (double)elapsed / 1e9);
    _exit(0);
}

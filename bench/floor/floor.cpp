// The least a window of the game's kind costs on this machine: SDL2 opens a window of the game's
// size with an OpenGL 3.3 core context through libepoxy, and every frame only clears and swaps,
// capped at 60 frames a second as the game is without vsync. Its figures stand beside the game's
// in bench/README.md.
//
//   pawtel_floor first-frame   presents one cleared frame, says so on standard error, and ends
//   pawtel_floor run SECONDS [WxH]   clears and swaps for SECONDS in a window of WxH (540x960
//                              unless given), then prints the frames drawn, the CPU of the whole
//                              process per frame and per wall second (every thread, start-up
//                              excluded) and the resident memory at the end

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr double FRAME_SECONDS = 1.0 / 60.0;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string ResidentMemory() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return line.substr(6);
        }
    }
    return "?";
}

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    bool Open(int width, int height) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "floor: no display: %s\n", SDL_GetError());
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL);
        context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
        if (context == nullptr) {
            std::fprintf(stderr, "floor: no OpenGL 3.3 core context: %s\n", SDL_GetError());
            return false;
        }
        SDL_GL_SetSwapInterval(1);
        return true;
    }

    // Clears and swaps; false once the window was asked to close.
    bool Frame() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                return false;
            }
        }
        glClearColor(1.0f, 0.957f, 0.878f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        return true;
    }

    ~Window() {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }
};

int FirstFrame() {
    Window window;
    if (!window.Open(WIDTH, HEIGHT)) {
        return 1;
    }
    window.Frame();
    glFinish();
    std::fprintf(stderr, "floor: the first frame is presented\n");
    return 0;
}

int Run(double seconds, int width, int height) {
    Window window;
    if (!window.Open(width, height) || !window.Frame()) {
        return 1;
    }
    const double cpuStart = ProcessCpuSeconds();
    const double start = Seconds();
    long frames = 0;
    double frameStart = start;
    while (frameStart - start < seconds && window.Frame()) {
        ++frames;
        const double elapsed = Seconds() - frameStart;
        if (elapsed < FRAME_SECONDS) {
            SDL_Delay(static_cast<Uint32>((FRAME_SECONDS - elapsed) * 1000.0));
        }
        frameStart = Seconds();
    }
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const double wall = Seconds() - start;
    std::printf(
        "floor: %ld frames at %dx%d, %.3f ms process CPU per frame, %.1f ms per wall second, resident%s\n",
        frames, width, height, frames > 0 ? cpu * 1000.0 / static_cast<double>(frames) : 0.0,
        wall > 0.0 ? cpu * 1000.0 / wall : 0.0, ResidentMemory().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "first-frame") == 0) {
        return FirstFrame();
    }
    int width = WIDTH;
    int height = HEIGHT;
    const bool sized =
        argc == 4 && std::sscanf(argv[3], "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
    if ((argc == 3 || sized) && std::strcmp(argv[1], "run") == 0) {
        return Run(std::atof(argv[2]), width, height);
    }
    std::fprintf(stderr, "usage: pawtel_floor first-frame | pawtel_floor run SECONDS [WxH]\n");
    return 2;
}

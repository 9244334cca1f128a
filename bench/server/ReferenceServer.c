/* The channel bench's yardstick: the least an HTTP server on the same library,
 * in the same threading mode with the same number of HTTP threads, can do per
 * poll. Every request is read whole and answered with a fixed small JSON body
 * (a sign-in with a fixed token, so the bench can sign in against it): what
 * tavro-server costs beyond this is its own.
 *
 *   tavro_reference_server [--port 0] [--bind 127.0.0.1] [--threads 4] [--data-dir IGNORED]
 *
 * Prints "listening on ADDRESS:PORT" as tavro-server does, and runs until SIGTERM or SIGINT. */
#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static struct MHD_Response *g_poll, *g_signIn;

static int g_marker;

static enum MHD_Result answer(void *cls, struct MHD_Connection *conn, const char *url, const char *method,
                              const char *version, const char *upload, size_t *uploadSize, void **state)
{
    (void)cls;
    (void)method;
    (void)version;
    (void)upload;
    if (*state == NULL) {
        *state = &g_marker;
        return MHD_YES;
    }
    if (*uploadSize != 0) {
        *uploadSize = 0; /* the body is read and dropped */
        return MHD_YES;
    }
    const size_t n = strlen(url);
    const int signIn = n >= 6 && strcmp(url + n - 6, "Entrar") == 0;
    return MHD_queue_response(conn, MHD_HTTP_OK, signIn ? g_signIn : g_poll);
}

static struct MHD_Response *fixed(const char *body)
{
    struct MHD_Response *r = MHD_create_response_from_buffer(strlen(body), (void *)body, MHD_RESPMEM_PERSISTENT);
    MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json; charset=utf-8");
    return r;
}

static const char *arg(int argc, char **argv, const char *name, const char *def)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (strncmp(argv[i], "--", 2) == 0 && strcmp(argv[i] + 2, name) == 0)
            return argv[i + 1];
    return def;
}

int main(int argc, char **argv)
{
    const int port = atoi(arg(argc, argv, "port", "0"));
    const int threads = atoi(arg(argc, argv, "threads", "4"));
    const char *bind = arg(argc, argv, "bind", "127.0.0.1");
    g_poll = fixed("{\"result\":\"\",\"direitos\":\"1\"}");
    g_signIn = fixed("{\"result\":\"<USUARIO>R</USUARIO><TOKEN>"
                     "0000000000000000000000000000000000000000000000000000000000000000</TOKEN>\"}");

    struct sockaddr_in addr;
    memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_port = htons((unsigned short)port);
    if (inet_pton(AF_INET, bind, &addr.sin_addr) != 1) {
        fprintf(stderr, "bad --bind %s\n", bind);
        return 2;
    }
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, NULL);

    /* As tavro-server: an epoll loop per HTTP thread, the same per-connection buffer. */
    struct MHD_Daemon *d = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC | MHD_USE_ERROR_LOG, 0, NULL, NULL, &answer, NULL,
        MHD_OPTION_SOCK_ADDR, (struct sockaddr *)&addr, MHD_OPTION_THREAD_POOL_SIZE, (unsigned)threads,
        MHD_OPTION_CONNECTION_TIMEOUT, (unsigned)120, MHD_OPTION_CONNECTION_LIMIT, (unsigned)60000,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, (size_t)16384,
        MHD_OPTION_END);
    if (!d) {
        fprintf(stderr, "could not start on %s:%d\n", bind, port);
        return 1;
    }
    const union MHD_DaemonInfo *info = MHD_get_daemon_info(d, MHD_DAEMON_INFO_BIND_PORT);
    printf("listening on %s:%u\n", bind, info ? (unsigned)info->port : (unsigned)port);
    fflush(stdout);
    int sig = 0;
    sigwait(&stop, &sig);
    MHD_stop_daemon(d);
    MHD_destroy_response(g_poll);
    MHD_destroy_response(g_signIn);
    return 0;
}

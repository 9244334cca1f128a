#pragma once
// The view of a reading page: shows a page that Uteis::BuildPage saved, hands "lnk:"
// links to the form that shows it, opens web links in the desktop's browser and prints.
// Pictures come from the page itself (data addresses), the program's resources or local
// files; pictures from the web are fetched only for the system's own pages.
// A page given as text (MostrarTexto) loads no file, no resource and no data address but
// the builder's own background and the program's pictures ("qrc:") the page allows; of the
// web it loads only the pictures the page allows, http or https with a host, each fetched
// in the background within 20 s and the byte cap.

#include <QHash>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

class QNetworkAccessManager;
class QPrinter;

class TPaginaLeitura : public QTextBrowser {
    Q_OBJECT
public:
    explicit TPaginaLeitura(QWidget *parent = nullptr);

    // Shows the page saved under that name in the program folder; false when unreadable.
    bool Carregar(const QString &nome);
    bool CarregarArquivo(const QString &caminho);
    // Shows a page built in memory; `imagens` are the web pictures it may show.
    void MostrarTexto(const QString &html, const QList<QUrl> &imagens = {});

    // Largest web picture taken, in bytes: [Leitura] LimiteImagem of Config.ini, 2 MiB
    // when unset. A larger one, or one that fails, shows nothing.
    static qint64 LimitePadrao();
    void SetLimiteImagem(qint64 bytes) { vLimite = bytes; }
    // Pictures this view has handed to its page, web ones once they arrived.
    QList<QUrl> ImagensMostradas() const { return vMostradas; }

    // The system's own pages (news, help from our server) may show web pictures.
    void SetPaginaPropria(bool propria) { vPropria = propria; }
    bool PaginaPropria() const { return vPropria; }
    // Web pictures this page has asked for, each once.
    QList<QUrl> PedidosWeb() const { return vPedidos.keys(); }
    // Of those, the ones not answered yet: once none is, no web picture can still arrive.
    int PedidosEmCurso() const { return int(std::count(vPedidos.cbegin(), vPedidos.cend(), true)); }

    // A page drawn as one A4 sheet (794 by 1123 pixels): printed at that size on the whole
    // paper, no margin added.
    void SetFolhaA4(bool folha) { vFolhaA4 = folha; }
    // Prints the page as shown, pictures included.
    void Imprimir(QPrinter *printer);
    // Asks for a printer and prints; false when the user gives up.
    bool ImprimirComDialogo();

signals:
    // A "lnk:" link was clicked; alvo is what follows "lnk:".
    void Link(const QString &alvo);

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void Clicado(const QUrl &url);
    void Baixar(const QUrl &url);

    bool vPropria = false;
    bool vTexto = false;
    bool vFolhaA4 = false;
    QList<QUrl> vPermitidas;
    QList<QUrl> vMostradas;
    qint64 vLimite = 0;
    QNetworkAccessManager *vRede = nullptr;
    QHash<QUrl, bool> vPedidos; // true while its answer is awaited
};

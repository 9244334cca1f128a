#pragma once
// One sheet page being built ("Frente", "Verso", "Detalhe"). Each build is one object that
// owns its text: the page frame (TQuadroPaginas) creates it when the page is asked for,
// runs its stages one per tick and takes its text at the last stage; asking for another
// page drops the object, and with it everything the unfinished build held.
//
//   class TPaginaVerso : public TPaginaFicha {
//       void Etapa(int n) override { if (n == 1) Preenche("FEITOS", ...); ... }
//   };
//
// A page's number of stages and its status texts are in Paginas::Descricao; a page
// implements the stages before the last, and the frame runs the last one itself.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Paginas {

inline const QString Frente = QStringLiteral("Frente");
inline const QString Verso = QStringLiteral("Verso");
inline const QString Detalhe = QStringLiteral("Detalhe");

struct TDescricao {
    QString nome;          // "Frente"
    int ultima = 0;        // the last stage, run by the frame
    QString inicial;       // status shown while stage 1 waits
    QStringList apos;      // apos[n - 1]: status shown after stage n, while n + 1 waits
    int continuar = 0;     // LayContinuar's Tag in manual assembly
    bool intervaloBase = false; // the stage timer keeps the base interval instead of 200 ms
};

// The three pages; nullptr for any other name.
const TDescricao *Descricao(const QString &nome);

// "|" + tag + "|" in text replaced once (the first occurrence, case-sensitive) by valor.
// False when the text holds no such placeholder.
bool Substitui(QString &texto, const QString &tag, const QString &valor);

// Whole number of a text; 0 for anything that is no whole number.
int Inteiro(const QString &texto);
// The zero-blank rule: the text read as a whole number, written back, empty for 0.
QString ZeroBranco(const QString &texto);
QString ZeroBranco(int valor);

// The copy of a finished page in the program folder: vPasta + nome + ".html", UTF-8,
// replacing an older one. False, with the reason in erro, when it cannot be written.
bool GravaCopia(const QString &pasta, const QString &nome, const QString &html, QString *erro = nullptr);

}

class TPaginaFicha {
public:
    explicit TPaginaFicha(QString nome, QString modelo = QString());
    virtual ~TPaginaFicha();
    TPaginaFicha(const TPaginaFicha &) = delete;
    TPaginaFicha &operator=(const TPaginaFicha &) = delete;

    const QString &Nome() const { return m_nome; }
    // Stage n, 1 .. Descricao(Nome())->ultima - 1. May throw; the frame reports it.
    virtual void Etapa(int n) = 0;
    // The page's own part of the last stage, just before the frame shows it. May throw.
    virtual void Conclui() {}

    // The page as it stands, and the web pictures it names (shown when they arrive).
    const QString &Html() const { return m_html; }
    const QList<QUrl> &Imagens() const { return m_imagens; }

protected:
    // A value from the sheet, the engine or another participant: shown as text.
    void Preenche(const QString &tag, const QString &valor);
    // Markup the page built itself from escaped cells.
    void PreencheHtml(const QString &tag, const QString &html);
    void PermiteImagem(const QUrl &url) { m_imagens << url; }
    QString &Texto() { return m_html; }

private:
    QString m_nome;
    QString m_html;
    QList<QUrl> m_imagens;
};

// A page that is whole from the start (a page whose builder is still to come shows a
// notice this way): its stages change nothing.
class TPaginaPronta : public TPaginaFicha {
public:
    TPaginaPronta(QString nome, QString html) : TPaginaFicha(std::move(nome), std::move(html)) {}
    void Etapa(int) override {}
};

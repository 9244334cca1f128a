/*
 * Holds the stage counts and status texts of the three sheet pages and the text filling their
 * builders share. A page starts as a template with bar-delimited marks, and each stage swaps marks
 * for values. Plain values go through Preenche, which escapes them, while markup goes through
 * PreencheHtml unchanged. Both end in Substitui and ignore its result, so a mark that occurs twice
 * takes two calls.
 */
#include "PaginaFicha.h"

#include "Pagina.h"

#include <QDir>
#include <QSaveFile>

namespace Paginas {

const TDescricao *Descricao(const QString &nome)
{
    // Each apos list holds ultima - 1 texts, one for each stage before the last: Frente has 4
    // stages and 3 texts. The table is static, so the pointer handed out stays valid.
    static const TDescricao paginas[] = {
        {Frente, 4, QStringLiteral("Iniciando HTNL"),
         {QStringLiteral("Concluindo HTML"), QStringLiteral("Concluindo HTML"), QStringLiteral("Concluindo HTML")}, 4,
         false},
        {Verso, 6, QStringLiteral("Listando Itens"),
         {QStringLiteral("Listando Talentos"), QStringLiteral("Listando as Magias"),
          QStringLiteral("Verificando Valores e Carga"), QStringLiteral("Montando a Ficha dos Aliados"),
          QStringLiteral("Concluindo HTML")},
         5, false},
        {Detalhe, 7, QStringLiteral("Iniciando HTML"),
         {QStringLiteral("Listando Habilidades"), QStringLiteral("Listando Talentos"),
          QStringLiteral("Listando Qualidades Especiais"), QStringLiteral("Descrevendo Talentos"),
          QStringLiteral("Descrições dos Modelos"), QStringLiteral("Concluindo HTML")},
         3, true},
    };
    for (const TDescricao &d : paginas)
        if (d.nome == nome)
            return &d;
    return nullptr;
}

bool Substitui(QString &texto, const QString &tag, const QString &valor)
{
    // Both bars belong to the search text, so a tag never matches the start of a longer one.
    const QString marca = QLatin1Char('|') + tag + QLatin1Char('|');
    const qsizetype i = texto.indexOf(marca);
    if (i < 0)
        return false;
    texto.replace(i, marca.size(), valor);
    return true;
}

int Inteiro(const QString &texto)
{
    bool ok = false;
    // "+3" gives 3, while "3.5", an empty text or a number too big for int gives 0.
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString ZeroBranco(int valor)
{
    return valor == 0 ? QString() : QString::number(valor);
}

QString ZeroBranco(const QString &texto)
{
    return ZeroBranco(Inteiro(texto));
}

bool GravaCopia(const QString &pasta, const QString &nome, const QString &html, QString *erro)
{
    // QSaveFile replaces the old copy only at commit, so a failed write leaves that copy as it
    // was.
    QSaveFile f(QDir(pasta).filePath(nome + QStringLiteral(".html")));
    if (!f.open(QIODevice::WriteOnly) || f.write(html.toUtf8()) < 0 || !f.commit()) {
        if (erro)
            *erro = f.errorString();
        return false;
    }
    return true;
}

}

TPaginaFicha::TPaginaFicha(QString nome, QString modelo) : m_nome(std::move(nome)), m_html(std::move(modelo)) {}

TPaginaFicha::~TPaginaFicha() = default;

void TPaginaFicha::Preenche(const QString &tag, const QString &valor)
{
    // A "|" in a value would read as the start of a placeholder still to be filled.
    Paginas::Substitui(m_html, tag, Uteis::HtmlTexto(valor).replace(QLatin1Char('|'), QLatin1String("&#124;")));
}

void TPaginaFicha::PreencheHtml(const QString &tag, const QString &html)
{
    Paginas::Substitui(m_html, tag, html);
}

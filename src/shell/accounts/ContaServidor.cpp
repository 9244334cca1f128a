/*
 * Wraps the account methods of the server and gives the account pages one way to check fields and
 * report results. Each wrapper passes its arguments on through ServerCall, whose exceptions travel
 * up to Tentar or Relatar, where a refusal becomes an alert and a broken link goes to the shell's
 * handler. The checks come in two layers: the Motivo and Problema functions judge plain text,
 * while Reprovar and Aprovar put the verdict on the widget. The rest builds fields and the eye
 * button.
 */
#include "ContaServidor.h"

#include "Campos.h"
#include "Conexao.h"
#include "Contas.h"
#include "ServerCall.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Temas.h"
#include "Texto.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace ContaServidor {

namespace {
QString Texto(const QString &metodo, const QJsonArray &parametros = {})
{
    return Uteis::ServerCall(metodo, parametros).toString();
}
QString Marca(bool sim) { return sim ? QStringLiteral("1") : QStringLiteral("0"); }
}

QString Parceiros() { return Texto(QStringLiteral("Parceiros")); }
QString ContaDados() { return Texto(QStringLiteral("ContaDados")); }

void ContaGravar(const QString &nome, const QString &fone, const QString &parceiro, const QString &convite,
                 bool foneVisivel)
{
    Uteis::ServerCall(QStringLiteral("ContaGravar"), {nome, fone, parceiro, convite, Marca(foneVisivel)});
}

QString ContaSenha(const QString &atual, const QString &nova, const QString &confirmacao)
{
    return Texto(QStringLiteral("ContaSenha"), {atual, nova, confirmacao});
}

QString ContaEmailChave(const QString &novo, const QString &senha)
{
    return Texto(QStringLiteral("ContaEmailChave"), {novo, senha});
}

QString ContaEmailConfirma(const QString &novo, const QString &chave)
{
    return Texto(QStringLiteral("ContaEmailConfirma"), {novo, chave});
}

QJsonObject ContaExcluir(const QString &confirmacao, const QString &senha)
{
    return Uteis::ServerCall(QStringLiteral("ContaExcluir"), {confirmacao, senha}).toObject();
}

QString RecuperaChave(const QString &email, const QString &fone)
{
    return Texto(QStringLiteral("RecuperaChave"), {email, fone});
}

QString RecuperaSenha(const QString &email, const QString &chave, const QString &senha, const QString &confirmacao)
{
    return Texto(QStringLiteral("RecuperaSenha"), {email, chave, senha, confirmacao});
}

QString CadastroChave(const QString &email) { return Texto(QStringLiteral("CadastroChave"), {email}); }

void CadastroConcluir(const TCadastro &c)
{
    Uteis::ServerCall(QStringLiteral("CadastroConcluir"),
                      {c.email, c.chave, c.nome, c.senha, c.confirmacao, c.fone, Marca(c.foneVisivel), c.parceiro});
}

// Catches std::exception and what derives from it, and answers false once it is reported. Steps
// after the one that threw inside `passo` are skipped, so a caller can put what depends on success
// at its end.
bool Tentar(const std::function<void()> &passo)
{
    try {
        passo();
        return true;
    } catch (const std::exception &e) {
        Relatar(e);
    }
    return false;
}

void Relatar(const std::exception &e)
{
    // An answer with a status is the server's refusal, already in words for the user.
    if (const auto *s = dynamic_cast<const EServidor *>(&e)) {
        // A status of 0 or the connection flag is enough to send the error to the handler instead
        // of the alert.
        if (s->status() > 0 && !s->conexao())
            Alerta(s->mensagem());
        else
            Shell::TratarExcecao(s->mensagem());
        return;
    }
    Shell::TratarExcecao(e);
}

void Alerta(const QString &texto)
{
    if (Mensagem)
        Mensagem->Alerta(texto);
}

void Sucesso(const QString &texto)
{
    if (Mensagem)
        Mensagem->OK(texto);
}

void Estilo(QLineEdit *campo, const QString &estilo)
{
    // The theme draws the red outline of a marked field (Campos); no sheet of its own here,
    // which would keep one theme's colours under the other.
    campo->setProperty("estilo", estilo);
}

void Reprovar(QLineEdit *campo, const QString &motivo)
{
    Estilo(campo, QStringLiteral("EditWinVermelho"));
    Campos::Marcar(campo, motivo);
}

void Aprovar(QLineEdit *campo, const QString &estilo)
{
    Estilo(campo, estilo);
    Campos::Limpar(campo);
}

QString MotivoSenha(const QString &senha)
{
    switch (ProblemaSenha(senha)) {
    case 1:
        return QStringLiteral("A Senha deve ter no mínimo 4 Caracteres, com letra, número e caracter especial!");
    case 2:
        return QStringLiteral("A Senha deve conter Letras, Números e Caracteres Especiais");
    default:
        return {};
    }
}

QString MotivoFone(const QString &fone)
{
    const QString d = DigitosFone(fone);
    // No digits at all gets its own text, so a field holding just punctuation reads as blank
    // rather than incomplete.
    if (d.isEmpty())
        return QStringLiteral("Informe o DDD e Celular: o número é necessário para recuperar a Senha.");
    // Ten digits are an area code of two plus a number of eight; the eight without the area code
    // are refused.
    if (d.size() < 10)
        return QStringLiteral("Deve ser um número de Telefone completo para recuperar a Senha.");
    return {};
}

int ProblemaSenha(const QString &senha)
{
    if (senha.size() < 4)
        return 1;
    // Tested after the length: "ab1" answers 1 for its three characters, "abc1" answers 2 for want
    // of a symbol, "ab1!" gets 0.
    if (Uteis::DigitsOnly(senha).isEmpty() || Uteis::LettersOnly(senha).isEmpty() || Uteis::SymbolsOnly(senha).isEmpty())
        return 2;
    return 0;
}

bool ChecarEmail(QLineEdit *campo, const QString &aceito)
{
    // Only the copy under test is trimmed and lowered. The field keeps what was typed, so a page
    // that sends the address has to normalise it again.
    const QString problema = Uteis::ValidateEmail(campo->text().trimmed().toLower());
    if (problema.isEmpty()) {
        Aprovar(campo, aceito);
        return true;
    }
    Reprovar(campo, problema);
    return false;
}

bool SenhasConferem(QLineEdit *senha, QLineEdit *confirmacao)
{
    // Two blank fields match as well. A match clears the reason but leaves the look to the caller.
    if (confirmacao->text() == senha->text()) {
        Campos::Limpar(confirmacao);
        return true;
    }
    Reprovar(confirmacao, QStringLiteral("A Senha Não Confere."));
    return false;
}

QString DigitosFone(const QString &fone)
{
    QString d = Uteis::DigitsOnly(fone);
    if (d.startsWith(QLatin1String("55")))
        d.remove(0, 2);
    return d;
}

QLineEdit *Campo(QVBoxLayout *l, QWidget *pai, const char *nome, const QString &rotulo, const QString &dica)
{
    auto *r = new QLabel(rotulo, pai);
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setPlaceholderText(dica);
    r->setBuddy(e);
    l->addWidget(r);
    l->addWidget(e);
    return e;
}

QToolButton *Olho(QLineEdit *campo, const char *nome)
{
    auto *b = new QToolButton(campo);
    b->setObjectName(QLatin1String(nome));
    // A picture, not a glyph: no font on a fresh machine is sure to have an eye.
    Temas::Olho(b, false);
    b->setIconSize(QSize(18, 18));
    b->setAutoRaise(true);
    b->setToolTip(QStringLiteral("Mostrar a senha"));
    b->setCursor(Qt::PointingHandCursor);
    // Without this a press on the eye would take the focus from the field, and a page that checks
    // fields as they lose focus would run its check.
    b->setFocusPolicy(Qt::NoFocus);
    auto *l = new QHBoxLayout(campo);
    l->setContentsMargins(0, 0, 2, 0);
    l->addStretch();
    l->addWidget(b);
    return b;
}

void LoginMinusculo(QLineEdit *campo)
{
    // textEdited fires for typing and not for setText, so the rewrite below does not call this
    // slot again.
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString &t) {
        const QString minusculo = t.toLower();
        if (minusculo != t) {
            // Read before setText, which moves the cursor to the end.
            const int cursor = campo->cursorPosition();
            campo->setText(minusculo);
            campo->setCursorPosition(cursor);
        }
    });
}

}

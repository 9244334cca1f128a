#pragma once
// What the account pages share: the account methods of the server, the field looks
// and the checks that help the user before the server decides.

#include <QJsonObject>
#include <QString>
#include <exception>
#include <functional>

class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace ContaServidor {

// The account methods of the server, over Uteis::ServerCall; failures throw EServidor.
// Record texts come back as the server wrote them.
QString Parceiros();
QString ContaDados();
void ContaGravar(const QString &nome, const QString &fone, const QString &parceiro, const QString &convite,
                 bool foneVisivel);
// The answer says that the other sessions and remembered logins were signed out.
QString ContaSenha(const QString &atual, const QString &nova, const QString &confirmacao);
// Both answer the text to show the user. The key is sent only with the current password.
QString ContaEmailChave(const QString &novo, const QString &senha);
QString ContaEmailConfirma(const QString &novo, const QString &chave);
// The ids of what went with the account: {"campanhas": [...], "personagens": [...]}.
// It needs the confirm word and the current password.
QJsonObject ContaExcluir(const QString &confirmacao, const QString &senha);
QString RecuperaChave(const QString &email, const QString &fone);
QString RecuperaSenha(const QString &email, const QString &chave, const QString &senha, const QString &confirmacao);
QString CadastroChave(const QString &email);
struct TCadastro {
    QString email, chave, nome, senha, confirmacao, fone;
    bool foneVisivel = false;
    QString parceiro;
};
void CadastroConcluir(const TCadastro &c);

// Runs a server step. A refusal the server explained is shown with TMensagem.Alerta;
// a failure of the link goes to the program-wide handler. True when it ran through.
bool Tentar(const std::function<void()> &passo);

// Reports a failure as Tentar does.
void Relatar(const std::exception &e);

// TMensagem.Alerta when the dialog exists (a warning: something was refused or is missing).
void Alerta(const QString &texto);
// TMensagem.OK: a step that went through (the success picture).
void Sucesso(const QString &texto);

// "EditWinVermelho" (in error), "EdtWin" or "EditWin" (accepted).
void Estilo(QLineEdit *campo, const QString &estilo);
// A field that fails its check: marked in error with the reason under it (Campos), no
// dialog; the page's completing button shows the reason with Campos::Conferir.
void Reprovar(QLineEdit *campo, const QString &motivo);
// A field that passes: the look `estilo` and no reason.
void Aprovar(QLineEdit *campo, const QString &estilo);
// Why a password or a phone fails its check; empty when it passes.
QString MotivoSenha(const QString &senha);
QString MotivoFone(const QString &fone);
// The rules a new password follows, shown under its field before the user types.
inline const QString kRegrasSenha =
    QStringLiteral("Mínimo de 4 caracteres, com letra, número e caracter especial.");

// 0 when the password has at least 4 characters with a digit, a letter and another
// character; 1 when it is too short, 2 when a kind is missing.
int ProblemaSenha(const QString &senha);
// Checks an address field as it is left: with a valid address (trimmed, in lower case)
// the field takes the look `aceito` and true is answered; otherwise it is marked in error
// with the reason under it.
bool ChecarEmail(QLineEdit *campo, const QString &aceito);
// True when the confirmation repeats the password; otherwise it is marked in error with
// "A Senha Não Confere." under it.
bool SenhasConferem(QLineEdit *senha, QLineEdit *confirmacao);
// Digits of a phone without a leading country code 55.
QString DigitosFone(const QString &fone);

// A labelled field of an account page, added to `l` under its caption.
QLineEdit *Campo(QVBoxLayout *l, QWidget *pai, const char *nome, const QString &rotulo,
                 const QString &dica = QString());
// The eye inside a password field that shows the password while it is held down.
QToolButton *Olho(QLineEdit *campo, const char *nome);
// Keeps a login field in lower case as it is typed, the cursor where it was.
void LoginMinusculo(QLineEdit *campo);

}

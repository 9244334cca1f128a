// The account methods: registration and password reset before sign-in, and
// the signed-in user's own account.
#include "Registro.h"

#include "Accounts.h"

namespace srv {

// Registers the account methods by name from two tables, each row giving how many text parameters
// a method takes. Both loops bind a handler that builds an Accounts for the call and hands it the
// method name, the arguments as JSON and the caller's peer group. Only the handlers of the
// signed-in table also pass on the session's user.
void registrarContas(Registro &r)
{
    const Param T = Param::Texto;
    const struct {
        const char *nome;
        size_t params;
    } publicos[] = {{"Parceiros", 0}, {"CadastroChave", 1}, {"CadastroConcluir", 8}, {"RecuperaChave", 2},
                    {"RecuperaSenha", 4}},
      proprios[] = {{"ContaDados", 0}, {"ContaGravar", 5}, {"ContaSenha", 3}, {"ContaEmailChave", 2},
                    {"ContaEmailConfirma", 2}, {"ContaExcluir", 2}};
    for (const auto &m : publicos) {
        // Captured by value in the handler, which keeps its own copy after the loop and the table
        // are gone.
        const std::string nome = m.nome;
        r.add({nome, Acesso::Aberto, std::vector<Param>(m.params, T), {}, false, [nome](Chamada &c) {
                   return ok(Accounts(c.srv.storage, c.srv.auth, c.srv.mailer)
                                 .callPublic(nome, c.args.json(), c.req.peerGroup));
               }});
    }
    for (const auto &m : proprios) {
        const std::string nome = m.nome;
        r.add({nome, Acesso::Sessao, std::vector<Param>(m.params, T), {}, false, [nome](Chamada &c) {
                   return ok(Accounts(c.srv.storage, c.srv.auth, c.srv.mailer)
                                 .callOwn(c.quem(), nome, c.args.json(), c.req.peerGroup));
               }});
    }
}

}
